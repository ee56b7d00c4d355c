// Linked after Emscripten's own code (--post-js).  main() rests by
// unwinding to the browser; when it finally returns, Emscripten 3.1 forgets
// the program: end it here as a return from main() ends it elsewhere, with
// the functions registered by atexit() and Module.onExit.
addOnPostRun(function () {
  if (!Asyncify.currData)
    return; // main() has returned already, or never rested
  Asyncify.whenDone().then(function (status) {
    try {
      exit(status);
    } catch (e) {
      if (!(e instanceof ExitStatus))
        throw e;
    }
  });
});
