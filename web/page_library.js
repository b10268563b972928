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

  // The browser's share sheet with the picture where it takes files, else a download of the
  // picture; 1 when the share sheet was asked for. The tap that pressed Share is the gesture
  // both need (it lasts a few seconds, past the frame that handles it).
  vx_page_share: function (file, text, url) {
    const path = UTF8ToString(file), words = UTF8ToString(text), address = UTF8ToString(url);
    let picture = null;
    try {
      if (path) picture = new File([FS.readFile(path)], path.split('/').pop() || 'voltaryx.png',
        { type: 'image/png' });
    } catch (e) {
      console.error('voltaryx: cannot read the picture to share: ' + e);
    }
    const data = { text: words };
    if (address) data.url = address;
    if (picture) data.files = [picture];
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function () {});
      return 1;
    }
    if (picture) {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(picture);
      a.download = picture.name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
    }
    return 0;
  },

  // noopener: the new tab cannot reach back into the game's page.
  vx_page_open_tab: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },
});
