// The page as the classroom's app: the teacher's own word list ("Moja lista
// słów"), checked by the game's own check of a list; a link that shares a
// list in the address's fragment (#slowa=kotek,%C5%BCabka), which never
// reaches a server; and the service worker that keeps the site for offline
// play (sw.js).  Loaded after the page's script has made window.Module and
// before the game's script runs: it adds the list in play to the game's
// command line and files.
"use strict";
(function () {
  var Module = window.Module;
  // The build's mark, as the page asked for this file with it.
  var build = new URL(document.currentScript.src).searchParams.get("v") || "";
  // Where the browser keeps the device's own list: its text as the teacher
  // gave it, and whether the game plays it.
  var STORED_WORDS = "odgadnij.mojaLista";
  var STORED_PLAYED = "odgadnij.mojaListaGrana";
  // The game's files: the device's own list, a list from a link, a list
  // being checked.
  var OWN_FILE = "moja-lista.txt";
  var SHARED_FILE = "lista-nauczyciela.txt";
  var CHECKED_FILE = "sprawdzana-lista.txt";
  var SHARE_KEY = "slowa";

  // The browser's storage; null where it is off (then only links carry lists).
  var store = (function () {
    try {
      localStorage.setItem("odgadnij.proba", "1");
      localStorage.removeItem("odgadnij.proba");
      return localStorage;
    } catch (e) {
      return null;
    }
  }());
  function load(key) { return store ? store.getItem(key) : null; }
  // False when the browser keeps nothing, or not this much.
  function save(key, value) {
    try {
      store.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  }
  function forget(key) {
    if (store)
      store.removeItem(key);
  }
  var NOT_KEPT = "Ta przeglądarka nie chce zachować listy (pamięć strony wyłączona albo pełna).";

  // The encodings the game's check names (the "Kodowanie:" line of its
  // report), as the browser's decoder calls them.
  var DECODERS = { "UTF-8": "utf-8", "UTF-8 z BOM": "utf-8", "UTF-16 LE": "utf-16le",
                   "UTF-16 BE": "utf-16be", "Windows-1250 (ANSI)": "windows-1250" };

  // The words of a text: what the game reads as words, split at whitespace.
  function wordsOf(text) { return text.split(/\s+/).filter(Boolean); }

  // The words of the address's #slowa=, each percent-decoded (one that is
  // not valid percent-encoding is taken as written); null: no such part.
  // Words are parted by commas, as the page's own link has them, and by
  // whatever else a hand or a mail program puts between them: an encoded
  // comma (%2C), a plus, a space.
  function sharedWords() {
    var hash = location.hash.replace(/^#/, "");
    var prefix = SHARE_KEY + "=";
    if (hash.indexOf(prefix) !== 0)
      return null;
    return hash.slice(prefix.length).replace(/%2C|\+/gi, ",").split(",").map(function (part) {
      try {
        return decodeURIComponent(part);
      } catch (e) {
        return part;
      }
    }).join(" ").split(/\s+/).filter(Boolean);
  }

  // The link that shares these words.
  function shareLink(words) {
    return location.origin + location.pathname + location.search + "#" + SHARE_KEY + "=" +
           words.map(encodeURIComponent).join(",");
  }

  var shared = sharedWords();
  var ownText = load(STORED_WORDS);
  var ownPlayed = ownText !== null && load(STORED_PLAYED) !== "0";
  // The list this page's game plays: a shared one (even one with no word),
  // the device's own, or the game's (null).  setAside: the game found no
  // word to play in it and plays its own words.
  var inPlay = shared ? { file: SHARED_FILE, text: shared.join("\n") + "\n", setAside: false }
             : ownPlayed ? { file: OWN_FILE, text: ownText, setAside: false } : null;

  // The list in play is the game's per-user list (where the game looks for
  // it under the browser's home folder): one that cannot be played is set
  // aside by the game itself, which then plays its own words, as the
  // desktop game does.  The game's message names a file the player never
  // saw: the line under the game says it plainly instead.
  var USER_LIST = "/home/web_user/.local/share/odgadnij/wyrazy.txt";
  if (inPlay) {
    Module.arguments = Module.arguments.concat(["--user-words"]);
    Module.preRun.push(function () {
      USER_LIST.split("/").slice(1, -1).reduce(function (folder, part) {
        folder += "/" + part;
        if (!Module.FS.analyzePath(folder).exists)
          Module.FS.mkdir(folder);
        return folder;
      }, "");
      Module.FS.writeFile(USER_LIST, inPlay.text);
    });
    // The game's word that it plays its own list instead, after the path;
    // any other message that names the list (a theme of the address with
    // none of its words) names it as the player knows it.
    var SET_ASIDE_SAYS = /Gram słowami z dołączonej listy/;
    // The page writes the list in UTF-8 itself: the encoding is no news.
    var named = function (text) {
      return text.replace(/\. Kodowanie pliku: [^.]*$/, "").split(USER_LIST).join(inPlay.file === SHARED_FILE ? "„lista z linku nauczyciela”"
                                                                     : "„moja lista”");
    };
    var printErr = Module.printErr, showMessage = Module.showMessage;
    Module.printErr = function (text) {
      if (text.indexOf(USER_LIST) < 0 || !SET_ASIDE_SAYS.test(text))
        return printErr.call(this, named(text));
      console.info(text);
      inPlay.setAside = true;
      showLine();
    };
    Module.showMessage = function (text) {
      if (text.indexOf(USER_LIST) < 0)
        return showMessage.apply(this, arguments);
      if (SET_ASIDE_SAYS.test(text))
        return undefined;
      // The list ends the game (none of its words in the address's theme):
      // the next game is the list without the address's options.
      var again = document.getElementById("again");
      again.textContent = "Zagraj";
      again.dataset.plain = "1";
      return showMessage.call(this, named(text));
    };
  }
  Module.locateFile = function (path, prefix) { return prefix + path + "?v=" + build; };

  // The game's own check of a list (its text, or a file's bytes), as
  // `odgadnij --check` gives it: its report and status (0: a round can
  // start).  Null until the game runs.
  var gameRuns = false;
  function check(contents) {
    if (!gameRuns)
      return null;
    Module.FS.writeFile("/" + CHECKED_FILE, contents);
    // Called straight, not through ccall: while the game rests, ccall would
    // take the call for one that rests too.
    var name = "/" + CHECKED_FILE, size = Module.lengthBytesUTF8(name) + 1;
    var path = Module._malloc(size);
    Module.stringToUTF8(name, path, size);
    var status = Module._check_word_list_for_page(path);
    Module._free(path);
    return { status: status, report: Module.UTF8ToString(Module._checked_word_list_report()) };
  }
  var screenShown = Module.onScreenSize;
  Module.onScreenSize = function () {
    gameRuns = true;
    document.body.classList.add("game-runs");
    startWorker();
    return screenShown.apply(this, arguments);
  };
  var gameEnded = Module.onExit;
  Module.onExit = function () {
    gameRuns = false; // the game's memory is gone with its end
    document.body.classList.remove("game-runs");
    return gameEnded.apply(this, arguments);
  };

  // ---- The page's part: a button under the game, and the list's panel ----
  var place = document.getElementById("own-list");
  function element(tag, attributes, text) {
    var e = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (k) { e.setAttribute(k, attributes[k]); });
    if (text)
      e.textContent = text;
    return e;
  }
  function button(id, text) { return element("button", { id: id, type: "button" }, text); }

  // In the line of keys under the game, which the page's layout makes room for.
  var line = element("span", { id: "own-list-line" });
  var open = button("own-list-open", "Moja lista słów");
  var keep = button("own-list-keep", "Zachowaj tę listę na tym urządzeniu");
  var lineText = element("span", { id: "own-list-says" });
  line.append(lineText, " ", keep, " ", open);

  var panel = element("div", { id: "own-list-panel", role: "dialog", "aria-labelledby": "own-list-title" });
  var box = element("div", { "class": "own-list-box" });
  var title = element("h2", { id: "own-list-title" }, "Moja lista słów");
  var help = element("p", {}, "Wklej słowa, oddzielone spacjami albo każde w osobnym wierszu, " +
                              "albo otwórz plik .txt. „Sprawdź” pokaże, które słowa trafią do gry, " +
                              "a które nie i dlaczego.");
  var words = element("textarea", { id: "own-list-words", rows: "7", spellcheck: "false",
                                    "aria-label": "Słowa listy", placeholder: "kotek żabka pszczoła" });
  var fileLabel = element("label", { "class": "own-list-file" }, "Otwórz plik .txt");
  var file = element("input", { id: "own-list-file", type: "file", accept: ".txt,text/plain" });
  fileLabel.append(file);
  var checkButton = button("own-list-check", "Sprawdź");
  var saveButton = button("own-list-save", "Zapisz i graj tą listą");
  var removeButton = button("own-list-remove", "Usuń moją listę");
  // A saved list may rest while the game's own words are played.
  var switchButton = button("own-list-switch", "");
  var closeButton = button("own-list-close", "Zamknij");
  var actions = element("p", { "class": "own-list-actions" });
  actions.append(checkButton, " ", saveButton, " ", switchButton, " ", removeButton, " ", closeButton);
  var report = element("pre", { id: "own-list-report", "aria-live": "polite" });
  var shareBox = element("p", { id: "own-list-share" });
  var shareField = element("input", { id: "own-list-link", type: "text", readonly: "",
                                      "aria-label": "Link do listy" });
  var copyButton = button("own-list-copy", "Kopiuj link");
  shareBox.append("Link dla klasy: ", shareField, " ", copyButton);
  var fileLine = element("p", {});
  fileLine.append(fileLabel);
  box.append(title, help, words, fileLine, actions, report, shareBox);
  panel.append(box);
  var keysLine = document.getElementById("keys");
  if (keysLine)
    keysLine.append(element("span", { "class": "separator" }, " · "), line);
  else
    place.append(line);
  place.append(panel);

  // The line under the game says which list is played.
  var SET_ASIDE = {};
  SET_ASIDE[SHARED_FILE] = "W linku nauczyciela nie ma żadnego słowa, którym da się zagrać, " +
                           "więc gramy słowami gry.";
  SET_ASIDE[OWN_FILE] = "Na mojej liście nie ma żadnego słowa, którym da się zagrać, więc gramy " +
                        "słowami gry. Listę można poprawić w „Moja lista słów”.";
  function showLine() {
    keep.hidden = !(inPlay && inPlay.file === SHARED_FILE && !inPlay.setAside);
    if (inPlay && inPlay.setAside)
      lineText.textContent = SET_ASIDE[inPlay.file];
    else if (inPlay && inPlay.file === SHARED_FILE)
      lineText.textContent = "Gramy słowami z listy nauczyciela (z linku).";
    else if (inPlay)
      lineText.textContent = "Gramy słowami z mojej listy.";
    else
      lineText.textContent = "";
    document.body.dataset.list = !inPlay ? "" : inPlay.setAside ? "set-aside" : inPlay.file;
    if (window.odgadnijFit)
      window.odgadnijFit();
  }

  // The link for the saved list, when there is one.
  function showShare() {
    var saved = load(STORED_WORDS);
    shareBox.hidden = saved === null;
    if (saved !== null)
      shareField.value = shareLink(wordsOf(saved));
    removeButton.disabled = saved === null;
    switchButton.hidden = saved === null;
    switchButton.textContent = ownPlayed ? "Graj słowami gry (moja lista zostaje)" : "Graj moją listą";
  }

  function say(text) { report.textContent = text; }

  // Checks the words in the box, or a file's bytes; the result, or null
  // before the game runs.
  function checkBox(bytes) {
    var text = words.value;
    if (!bytes && !wordsOf(text).length) {
      say("Lista jest pusta: wklej słowa albo otwórz plik.");
      return null;
    }
    var result = check(bytes || text);
    if (!result) {
      say(document.body.dataset.ended ? "Gra się skończyła: zagraj jeszcze raz, a wtedy sprawdzę listę."
                                      : "Gra jeszcze się wczytuje: spróbuj za chwilę.");
      return null;
    }
    say(result.report.replace(/^Sprawdzam listę słów: .*\n/, ""));
    return result;
  }

  function openPanel() {
    words.value = load(STORED_WORDS) || (inPlay && inPlay.file === SHARED_FILE ? inPlay.text : "");
    say("");
    showShare();
    panel.classList.add("shown");
    words.focus();
  }
  // The keys go back to the game.
  function closePanel() {
    panel.classList.remove("shown");
    document.activeElement.blur();
  }

  // The page starts again with the list now in play; the address keeps its
  // options but no longer a shared list.
  function restart() {
    location.replace(location.pathname + location.search);
  }

  open.addEventListener("click", openPanel);
  keep.addEventListener("click", function () { keep.blur(); });
  closeButton.addEventListener("click", closePanel);
  checkButton.addEventListener("click", function () { checkBox(); });
  saveButton.addEventListener("click", function () {
    var result = checkBox();
    if (!result)
      return;
    if (result.status !== 0) {
      say(report.textContent + "\nTej listy nie zapisuję: gra nie miałaby czym grać.");
      return;
    }
    if (!save(STORED_WORDS, words.value) || !save(STORED_PLAYED, "1")) {
      say(report.textContent + "\n" + NOT_KEPT);
      return;
    }
    restart();
  });
  switchButton.addEventListener("click", function () {
    save(STORED_PLAYED, ownPlayed ? "0" : "1");
    restart();
  });
  removeButton.addEventListener("click", function () {
    forget(STORED_WORDS);
    forget(STORED_PLAYED);
    restart();
  });
  file.addEventListener("change", function () {
    if (!file.files.length)
      return;
    // The game reads the file in the encoding it finds, and the box shows
    // the file's words as the game read them.
    file.files[0].arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var result = checkBox(bytes);
      var found = result && result.report.match(/^Kodowanie: (.*)$/m);
      var decoder = new TextDecoder(found && DECODERS[found[1]] || "utf-8");
      words.value = decoder.decode(bytes);
    }, function () {
      say("Nie mogę przeczytać pliku " + file.files[0].name + ".");
    });
  });
  copyButton.addEventListener("click", function () {
    shareField.select();
    if (navigator.clipboard)
      navigator.clipboard.writeText(shareField.value).catch(function () {});
  });
  // One tap makes a shared list the device's own.
  keep.addEventListener("click", function () {
    // A list the game cannot play is never kept.
    var result = check(inPlay.text);
    if (!result) {
      lineText.textContent = "Gra jeszcze się wczytuje: spróbuj za chwilę.";
      return;
    }
    if (result.status !== 0) {
      inPlay.setAside = true;
      showLine();
      return;
    }
    if (!save(STORED_WORDS, inPlay.text) || !save(STORED_PLAYED, "1")) {
      lineText.textContent = NOT_KEPT;
      return;
    }
    inPlay.file = OWN_FILE;
    history.replaceState(null, "", location.pathname + location.search);
    showLine();
    lineText.textContent = "Lista nauczyciela jest teraz moją listą na tym urządzeniu.";
  });
  // A new shared list in the address: the page plays it from the start.
  window.addEventListener("hashchange", function () {
    if (sharedWords())
      location.reload();
  });
  // Keys in the panel and clicks and taps on the page's list are the
  // page's, never the game's: the game listens on the window, and these
  // listeners come before its own.
  ["keydown", "keyup", "keypress", "mousedown", "mouseup", "pointerdown", "pointerup",
   "touchstart", "touchend"].forEach(function (type) {
    var key = type.indexOf("key") === 0;
    window.addEventListener(type, function (e) {
      var on = e.target instanceof Node ? e.target : null;
      if (on && (panel.contains(on) || (!key && line.contains(on)))) {
        e.stopImmediatePropagation();
        if (type === "keydown" && e.key === "Escape" && panel.contains(e.target))
          closePanel();
      }
    }, true);
  });
  showLine();

  // The service worker keeps the site for offline play; it needs a secure
  // page (https:, or this machine's own address).  It is started once the
  // game runs: its files are then in the browser's cache, where the worker
  // takes its copies from, and a first visit downloads each of them once.
  var workerStarted = false;
  function startWorker() {
    if (workerStarted || !("serviceWorker" in navigator) || !window.isSecureContext)
      return;
    workerStarted = true;
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.info("odgadnij: no offline play: " + e.message);
    });
  }
}());
