// A page starts no programs: the desktop host's mail composer launch fails here as on a desktop
// without one (it then says where the picture is), and the web host shares the photo instead.
mergeInto(LibraryManager.library, {
  posix_spawnp: function () {
    return 52; // ENOSYS
  },
});
