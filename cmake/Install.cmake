# What `cmake --install` puts where (GNU layout), and the Debian package CPack builds from it.

set(TARNWICK_RELEASE_DATE 2026-12-14) # of PROJECT_VERSION, for the metadata and manual pages
set(data ${PROJECT_SOURCE_DIR}/data)
set(configured ${PROJECT_BINARY_DIR}/data)
configure_file(${data}/${TARNWICK_APP_ID}.metainfo.xml.in
               ${configured}/${TARNWICK_APP_ID}.metainfo.xml @ONLY)
configure_file(${data}/tarnwick.1.in ${configured}/tarnwick.1 @ONLY)
configure_file(${data}/tarnwick-cli.1.in ${configured}/tarnwick-cli.1 @ONLY)
# The release's own date, not the build's, so that a rebuild gives the same file.
execute_process(COMMAND date -u -R -d "${TARNWICK_RELEASE_DATE}"
                OUTPUT_VARIABLE TARNWICK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${data}/changelog.in ${configured}/changelog @ONLY)

# Manual pages and the changelog as Debian keeps them: compressed with gzip -9, without the name
# and time of the file in the header so that a rebuild gives the same bytes.
set(compressed)
foreach(name tarnwick.1 tarnwick-cli.1 changelog)
    add_custom_command(OUTPUT ${configured}/${name}.gz
                       COMMAND gzip -9nkf ${configured}/${name}
                       DEPENDS ${configured}/${name}
                       COMMENT "Compressing ${name}")
    list(APPEND compressed ${configured}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(TARGETS tarnwick-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# tarnwick-cli's drawing, which it looks for here from its own folder (cli/ImageLibrary.h).
install(TARGETS tarnwick_images LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarnwick)
install(FILES ${configured}/tarnwick-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARNWICK_GUI)
    install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${configured}/tarnwick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${data}/${TARNWICK_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${data}/${TARNWICK_APP_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    # Its presence beside bin/ also tells the program that it is the installed one.
    install(FILES ${configured}/${TARNWICK_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
# The licence in Debian's machine-readable form, which points to the system's copy of its text.
install(FILES ${data}/copyright ${configured}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
if(TARNWICK_PYTHON)
    # Debian keeps its Python 3 packages in lib/python3/dist-packages below /usr (the .deb too);
    # below another prefix the package goes to the interpreter's site folder there.
    install(CODE "
        if(CMAKE_INSTALL_PREFIX MATCHES \"(^|/)usr/?$\")
            set(TARNWICK_PYTHON_DIR lib/python3/dist-packages)
        else()
            set(TARNWICK_PYTHON_DIR \"${TARNWICK_PYTHON_SITE}\")
        endif()")
    install(TARGETS _tarnwick LIBRARY DESTINATION \${TARNWICK_PYTHON_DIR}/tarnwick)
    set(package_files __init__.py _tarnwick.pyi py.typed)
    list(TRANSFORM package_files PREPEND $<TARGET_FILE_DIR:_tarnwick>/)
    install(FILES ${package_files} DESTINATION \${TARNWICK_PYTHON_DIR}/tarnwick)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "choose the intermediate frequency of a superheterodyne radio")
# Lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwick lists every receive spur and transmit mixing product of a band plan\n\
at an IF, draws them per band and ranks the cleanest IFs of a range. It comes\n\
with tarnwick-cli, which gives the same results to scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tarnwick_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarnwick developers <tarnwick@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tarnwick/tarnwick)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
if(TARNWICK_PYTHON)
    # The extension is built for this interpreter's version; NumPy holds its results.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3 (>= ${TARNWICK_PYTHON_VERSION}~), \
python3 (<< ${TARNWICK_PYTHON_NEXT_VERSION}), python3-numpy")
endif()
include(CPack)
