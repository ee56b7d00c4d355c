// The page around the game (index.html): the address's options as the
// game's command line, touch first on a touch screen, the game as large as
// the screen allows in any shape, the request to turn a phone held upright,
// and a game in progress kept from a reload or a gesture of the browser's.
"use strict";
(function () {
  var site = window.odgadnijSite;
  var W = site.picture[0], H = site.picture[1]; // the game's picture
  // The share of the limiting side that whole steps must fill; below it the
  // game is shown at a fractional scale.
  var WHOLE_STEP_FILL = 0.9;
  var EDGE = 4; // CSS px kept free around the game and its line
  // The line in a column beside the game, where that leaves the game larger
  // than the line under it (a phone lying down): the column's least and
  // greatest width in CSS px.
  var LINE_BESIDE_MIN = 72, LINE_BESIDE_MAX = 200;
  // Narrower than this, a screen held upright is a phone's: the game would be
  // too small to play, and the page asks to turn it.
  var PHONE_WIDTH = 600;
  var NOTE_KEY = "odgadnij-address-note";

  // Options of the address and the command line's that they stand for: a
  // value is passed as it is where the game's option takes one (its table,
  // site.gameOptions), and the game says when it is bad; a flag is on with 1,
  // tak, true or nothing and off with 0, nie or false.  What each takes is
  // said when its value is bad.
  var FLAG_ON = /^(1|tak|true|)$/i, FLAG_OFF = /^(0|nie|false)$/i;
  var FLAG_TAKES = "podaj 1 (tak) albo 0 (nie)";
  var addressOptions = [
    { name: "time", option: "--time",
      takes: "podaj liczbę sekund od " + site.timeLimits[0] + " do " + site.timeLimits[1] + ", np. time=45",
      // The game takes a number out of its bounds as the nearest bound:
      // the page says so.
      bounds: function (v) {
        if (!/^\s*[-+]?\d+\s*$/.test(v))
          return "";
        var n = Number(v), low = site.timeLimits[0], high = site.timeLimits[1];
        if (n >= low && n <= high)
          return "";
        return "Opcja „time” w adresie: " + n + " jest poza zakresem od " + low + " do " + high +
               " sekund, więc gra daje " + (n < low ? low : high) + " sekund na hasło.";
      } },
    { name: "mute", option: "--mute" },
    // On a touch screen the on-screen alphabet is on unless the address
    // turns it off.
    { name: "touch", option: "--touch", byDefault: function () { return coarse; } },
    { name: "theme", option: "--theme", takes: "" }
  ];

  var $ = function (id) { return document.getElementById(id); };
  var game = $("game"), canvas = $("canvas"), view = $("view"), message = $("message"), messageText = $("message-text");
  var again = $("again"), turn = $("turn"), soundButton = $("sound"), fullScreenButton = $("full-screen");
  var coarse = window.matchMedia("(pointer: coarse)").matches;
  var query = new URLSearchParams(location.search);
  var errors = [];
  var started = false, ended = false, played = false; // played: the player has done something
  var uprightChosen = false;  // the player chose to play upright anyway, until turned
  var viewStep = 0;           // the view's picture pixels a side per game pixel; 0: no view
  var carried = "";           // the note of a bad option, from the page that started again
  var addressNotes = "";      // what this page's address gives that the game will not take

  // A line under the game; empty text hides it.
  function note(text) {
    $("note-text").textContent = text;
    $("note").hidden = !text;
    fit();
  }

  // The command line for the options in the address; a flag's bad value is
  // left out with a note, and the flag stays as it would be without it.
  function argumentsFromAddress() {
    var args = [], notes = [];
    // A name the page does not know is said, not passed over in silence.
    var names = addressOptions.map(function (o) { return o.name; });
    var unknown = [];
    query.forEach(function (value, name) {
      if (names.indexOf(name) < 0 && unknown.indexOf(name) < 0)
        unknown.push(name);
    });
    unknown.forEach(function (name) {
      notes.push("Opcji „" + name + "” w adresie gra nie zna (zna: " + names.join(", ") +
                 "). Gra zaczyna się bez niej.");
    });
    addressOptions.forEach(function (o) {
      var given = query.has(o.name), v = query.get(o.name);
      var known = Object.prototype.hasOwnProperty.call(site.gameOptions, o.option.slice(2));
      if (given && !known) {
        console.info("odgadnij: this version has no " + o.option + "; ?" + o.name + " left out");
        return;
      }
      if (known && site.gameOptions[o.option.slice(2)] !== null) {
        if (given)
          args.push(o.option, v);
        if (given && o.bounds) {
          var said = o.bounds(v);
          if (said)
            notes.push(said);
        }
        return;
      }
      var on = !!(o.byDefault && o.byDefault());
      if (given && FLAG_ON.test(v))
        on = true;
      else if (given && FLAG_OFF.test(v))
        on = false;
      else if (given)
        notes.push(badValue(o, "„" + v + "” to nie 1 ani 0"));
      if (on)
        args.push(o.option);
    });
    addressNotes = notes.join(" ");
    return args;
  }

  // Text in Polish quotes: the game's messages quote "so", the page „so”.
  function polishQuotes(text) { return text.replace(/"([^"]*)"/g, "„$1”"); }
  site.polishQuotes = polishQuotes;

  // A bad value's note: the option, what is wrong, what it takes.
  function badValue(o, reason) {
    var takes = o.takes !== undefined ? o.takes : FLAG_TAKES;
    return "Opcja „" + o.name + "” w adresie: " + polishQuotes(reason) + (takes ? "; " + takes : "") +
           ". Gra zaczyna się bez niej.";
  }

  // The game refused an option of the address before it started: the page
  // starts again without it and says why.  False when the game's message
  // names no option of the address.
  function restartWithout(error) {
    var named = /^odgadnij: (--[a-z-]+): (.*)$/.exec(error || "");
    var o = named && addressOptions.filter(function (a) { return a.option === named[1]; })[0];
    if (!o || !query.has(o.name))
      return false;
    try {
      sessionStorage.setItem(NOTE_KEY, (carried ? carried + " " : "") + badValue(o, named[2]));
    } catch (e) {
      return false; // the note could not be carried over
    }
    query.delete(o.name);
    var rest = query.toString();
    location.replace(location.pathname + (rest ? "?" + rest : "") + location.hash);
    return true;
  }

  // The note carried over from the page that started again.
  function carriedNote() {
    try {
      var text = sessionStorage.getItem(NOTE_KEY);
      sessionStorage.removeItem(NOTE_KEY);
      return text || "";
    } catch (e) {
      return "";
    }
  }

  // The game as large as the page allows: by whole device pixels per game
  // pixel where those fill most of the limiting side, else at the fractional
  // scale that fills it.  Between whole steps the view draws the picture at
  // the next whole step and the browser scales that down, which keeps the
  // letters' strokes even; below one device pixel the browser scales the
  // picture itself.  The line goes under the game, or beside it where the
  // game is larger so: on a phone lying down the line under it would take
  // the height the alphabet's tiles need.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth, height = window.innerHeight;
    placeLine(0);
    var under = $("below").offsetHeight;
    var room = Math.min((width - 2 * EDGE) / W, (height - under - 2 * EDGE) / H);
    var roomBeside = Math.min((width - 3 * EDGE - LINE_BESIDE_MIN) / W, (height - 2 * EDGE) / H);
    var side = 0; // the column's width; 0: the line is under the game
    if (roomBeside > room) {
      room = roomBeside;
      side = Math.min(LINE_BESIDE_MAX, width - 3 * EDGE - W * room);
      under = 0;
    }
    var device = Math.max(room, 0.1) * ratio; // device pixels per game pixel, at the most
    var whole = Math.floor(device);
    var step = whole >= 1 && whole >= WHOLE_STEP_FILL * device ? whole : device;
    var w = Math.floor(W * step), h = Math.floor(H * step); // in device pixels
    [canvas, view].forEach(function (c) {
      c.style.width = w / ratio + "px";
      c.style.height = h / ratio + "px";
    });
    // Centred (with the line beside it), on whole device pixels: a picture
    // between two would blur.
    var besideWidth = side ? (EDGE + side) * ratio : 0;
    var left = Math.max(0, Math.floor((width * ratio - w - besideWidth) / 2)) / ratio;
    game.style.marginLeft = left + "px";
    game.style.marginTop =
      Math.max(0, Math.floor((height * ratio - h - under * ratio) / 2)) / ratio + "px";
    if (side)
      placeLine(side, left + w / ratio + EDGE);
    canvas.classList.toggle("smooth", step < 1);
    setViewStep(step > 1 && step !== whole ? Math.ceil(step) : 0);
    showTurnRequest();
  }

  // The line under the game (width 0), or in a column of this width with its
  // left edge here.
  function placeLine(width, left) {
    var below = $("below");
    document.body.classList.toggle("line-beside", !!width);
    below.style.width = width ? width + "px" : "";
    below.style.left = width ? left + "px" : "";
  }

  // The view at this many pixels a side per game pixel (0: none, the canvas
  // shows itself).
  function setViewStep(n) {
    if (n === viewStep)
      return;
    viewStep = n;
    view.hidden = !n;
    canvas.classList.toggle("behind-view", !!n);
    if (!n) {
      view.width = view.height = 1; // its memory back
      return;
    }
    view.width = W * n;
    view.height = H * n;
    copyToView(0, 0, W, H);
  }

  // A rectangle of the canvas, enlarged by whole pixels into the view.
  function copyToView(x, y, w, h) {
    if (!viewStep)
      return;
    var context = view.getContext("2d", { alpha: false });
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, x, y, w, h, x * viewStep, y * viewStep, w * viewStep, h * viewStep);
  }

  // A phone held upright: the request to turn it, over the page, and the
  // game's clocks stand while it is shown.
  function showTurnRequest() {
    var upright = window.innerHeight > window.innerWidth;
    if (!upright)
      uprightChosen = false; // turned: upright again asks again
    var ask = coarse && upright && window.innerWidth < PHONE_WIDTH && !uprightChosen && !ended;
    turn.hidden = !ask;
    document.body.dataset.turnRequest = ask ? "shown" : "";
    pauseClock(ask);
  }

  function pauseClock(paused) {
    if (started && window.Module && Module._browser_pause_clock)
      Module._browser_pause_clock(paused ? 1 : 0);
  }

  // Full screen for the page, or back; where the page may not have it, the
  // ways to ask for it are hidden.
  var fullScreenable = !!(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  function toggleFullScreen() {
    var d = document, e = d.documentElement;
    var promise = d.fullscreenElement || d.webkitFullscreenElement
                    ? (d.exitFullscreen ? d.exitFullscreen() : d.webkitExitFullscreen())
                    : (e.requestFullscreen ? e.requestFullscreen({ navigationUI: "hide" })
                                           : e.webkitRequestFullscreen());
    Promise.resolve(promise).then(function () {
      // A phone in full screen stays lying where it can.
      if (d.fullscreenElement && screen.orientation && screen.orientation.lock)
        return screen.orientation.lock("landscape");
    }).catch(function () { });
  }

  // The sound button says what the game's switch says (the game tells the
  // page); it presses the game's sound key for the game.
  function showSound(on) {
    soundButton.setAttribute("aria-pressed", String(on));
    soundButton.textContent = on ? "Dźwięk: włączony" : "Dźwięk: wyłączony";
  }
  function pressGameKey(code) {
    ["keydown", "keyup"].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, { key: code, code: code, bubbles: true }));
    });
  }

  // A message over the game, with the way to play again below it.
  function showMessage(text) {
    messageText.textContent = polishQuotes(text);
    message.classList.add("shown");
    again.focus();
  }

  // The loading line counts what has come of the game's files (the bytes
  // as the files have them, however the server sent them): of loadBytes,
  // the build's count of them, in percent.
  var loadedBytes = 0;
  function showLoaded(bytes) {
    loadedBytes += bytes;
    var share = site.loadBytes ? Math.min(99, Math.floor(100 * loadedBytes / site.loadBytes)) : 0;
    $("loading").textContent = "Wczytywanie gry… " + share + "%";
  }
  // The response, its body counted as it is read.
  function counted(response) {
    if (!response.ok || !response.body || !window.TransformStream)
      return response;
    var counter = new TransformStream({
      transform: function (chunk, controller) {
        showLoaded(chunk.byteLength);
        controller.enqueue(chunk);
      }
    });
    return new Response(response.body.pipeThrough(counter),
                        { status: response.status, headers: response.headers });
  }

  // The game's code, compiled as it comes (as the game's script would do it
  // itself), counted on the loading line.
  function loadGameCode(imports, receive) {
    var url = "odgadnij.wasm?v=" + site.build;
    fetch(url).then(function (r) {
      if (!r.ok)
        throw new Error(url + ": " + r.status);
      r = counted(r);
      if (WebAssembly.instantiateStreaming)
        return WebAssembly.instantiateStreaming(r, imports);
      return r.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (result) {
      receive(result.instance, result.module);
    }, function (e) {
      console.error("odgadnij: " + e.message);
      Module.onAbort(e);
    });
    return {};
  }

  // Loads the data files into the game's folder before it starts; one that
  // is missing is left out, and the game says what it misses.
  function loadDataFiles() {
    site.dataFiles.forEach(function (name) {
      Module.addRunDependency(name);
      fetch(name + "?v=" + site.build, { cache: "no-cache" })
        .then(function (r) { return r.ok ? counted(r).arrayBuffer() : null; })
        .catch(function () { return null; })
        .then(function (bytes) {
          if (bytes)
            Module.FS.writeFile("/" + name, new Uint8Array(bytes));
          Module.removeRunDependency(name);
        });
    });
  }

  // Where the desktop game would end: the page offers another game.  A bad
  // option of the address ends it before it starts: the page starts again
  // without it, or, when the option cannot be told, shows the game's message
  // and starts again without any.
  function gameEnded(status) {
    ended = true;
    showTurnRequest();
    if (status === 2 && !started) {
      if (restartWithout(errors[0]))
        return;
      messageText.textContent = polishQuotes(errors.join("\n").replace(/^odgadnij: /, ""));
      again.textContent = "Zagraj";
      again.dataset.plain = "1";
    }
    $("loading").style.display = "none";
    // After the farewell the button stays clear of its words.
    message.classList.toggle("farewell", !messageText.textContent);
    message.classList.add("shown");
    document.body.dataset.ended = String(status);
    again.focus();
  }

  again.addEventListener("click", function () {
    if (again.dataset.plain)
      location.search = "";
    else
      location.reload();
  });
  $("note-close").addEventListener("click", function () { note(""); });
  $("turn-anyway").addEventListener("click", function () {
    uprightChosen = true;
    showTurnRequest();
  });
  soundButton.addEventListener("click", function () { pressGameKey(site.gameKeys.sound); });
  fullScreenButton.addEventListener("click", toggleFullScreen);
  if (!fullScreenable)
    Array.prototype.forEach.call(document.querySelectorAll(".full-screen"), function (e) {
      e.style.display = "none";
    });

  // The game's own keys are the game's (it keeps them from the browser); its
  // window's scale key (F11) is the page's full screen.  Any key or touch is
  // the player at the game.
  window.addEventListener("keydown", function (e) {
    if (started)
      played = true;
    if (e.code === site.gameKeys.scale && !e.repeat && e.isTrusted && fullScreenable)
      toggleFullScreen();
  });
  window.addEventListener("pointerdown", function () {
    if (started)
      played = true;
  }, true);
  // Leaving or reloading the page during a game asks first.
  window.addEventListener("beforeunload", function (e) {
    if (!started || ended || !played)
      return;
    e.preventDefault();
    e.returnValue = "";
  });
  game.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", fit);
  // exit() ends the program by throwing Emscripten's ExitStatus through the
  // page's event that resumed it: an end, not an error.
  window.addEventListener("unhandledrejection", function (e) {
    if (e.reason && e.reason.name === "ExitStatus")
      e.preventDefault();
  });

  document.body.classList.toggle("touch", coarse || FLAG_ON.test(query.get("touch") || "x"));
  var args = argumentsFromAddress();
  carried = carriedNote();
  note([carried, addressNotes].filter(Boolean).join(" "));

  window.Module = {
    canvas: canvas,
    // The game's own: its path (its data files lie beside it in "/") and the
    // function keys it takes from the browser (F11 the page's full screen).
    thisProgram: "/odgadnij",
    gameKeys: Object.keys(site.gameKeys).map(function (role) { return site.gameKeys[role]; }),
    arguments: args,
    preRun: [loadDataFiles],
    instantiateWasm: loadGameCode,
    print: function (text) { console.log(text); },
    printErr: function (text) { errors.push(text); console.error(text); },
    onScreenSize: function () {
      started = true;
      $("loading").style.display = "none";
      fit();
      copyToView(0, 0, W, H);
    },
    onFrame: copyToView,
    onSoundSwitch: function (on) { showSound(!!on); },
    showMessage: showMessage,
    onExit: gameEnded,
    onAbort: function () {
      showMessage("Gra przerwała działanie.");
      gameEnded(-1);
    }
  };
  window.odgadnijFit = fit;
  fit();
}());
