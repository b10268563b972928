// JavaScript the game's C++ calls (desktop/web_page.cpp), linked into voltaryx.js.
mergeInto(LibraryManager.library, {
  // SDL's sound calls these from its own JavaScript; naming them here links them in.
  vx_page_open__deps: ['$autoResumeAudioContext', '$dynCall'],
  vx_page_open: function () {},

  // Writes the saved folder back to IndexedDB (the page's index.html keeps one write at a time).
  vx_page_save_soon: function () {
    if (Module.vxSaveSoon) Module.vxSaveSoon();
  },

  vx_page_first_frame: function () {
    if (Module.vxFirstFrame === undefined) Module.vxFirstFrame = performance.now();
  },

  // noopener: the new tab cannot reach back into the game's page.
  vx_page_open_tab: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },
});
