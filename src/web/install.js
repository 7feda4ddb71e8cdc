'use strict';

// Served over http(s), the page can be installed and works offline after the first visit:
// a service worker keeps what it needs. Opened from the disk (file://) it registers
// nothing; the single file, which holds everything, does not load this script at all.
(function () {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) {
    return;
  }
  window.addEventListener('load', () => {
    // Where the browser refuses (private windows, settings), the page works as it is.
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  });
}());
