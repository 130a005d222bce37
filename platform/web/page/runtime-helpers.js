// SDL's browser audio and timer code calls these runtime helpers without asking for them;
// this entry, kept by the link, brings them in.
mergeInto(LibraryManager.library, {
  morris_runtime_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  morris_runtime_helpers: function () {},
});
