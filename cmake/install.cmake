# Where an install puts the suite: the binary alone in bin/, and its program
# folder, a private one with the run-name links and the data files the
# programs read, in lib/tavemont/ (under GNUInstallDirs' libdir). The binary
# and the links find each other by relative paths, so an installed tree runs
# where it was installed, after it is moved, and from a DESTDIR staging area.
include(GNUInstallDirs)
set(TAVEMONT_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tavemont)

# From the binary's folder to the program folder, compiled into the binary,
# and from the program folder to the binary, what each installed link holds.
file(RELATIVE_PATH TAVEMONT_PROGRAM_DIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/tavemont)
file(RELATIVE_PATH TAVEMONT_BINARY_FROM_PROGRAM_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/tavemont
     ${CMAKE_INSTALL_FULL_BINDIR}/tavemont)
