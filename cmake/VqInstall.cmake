# Installation: the three libraries with versioned names, their headers under one include
# folder, vqcad, a CMake package and pkg-config files for modules built against them, and a
# Debian package made with CPack.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VQ_INCLUDE_FOLDER ${CMAKE_INSTALL_INCLUDEDIR}/vqmodule)
set(VQ_PACKAGE_FOLDER ${CMAKE_INSTALL_LIBDIR}/cmake/vqmodule)
# The library folder as seen from the program folder, for vqcad's run path and for its
# search of the module.
file(RELATIVE_PATH VQ_LIBRARY_FROM_PROGRAMS
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})

set(VQ_PACKAGE_TARGETS vqhost vqsupport vqmodule)
set_target_properties(vqhost PROPERTIES EXPORT_NAME host)
set_target_properties(vqsupport PROPERTIES EXPORT_NAME support)
set_target_properties(vqmodule PROPERTIES EXPORT_NAME module)
foreach(library IN LISTS VQ_PACKAGE_TARGETS)
    set_target_properties(${library} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "$ORIGIN")
endforeach()
set_target_properties(vqcad PROPERTIES INSTALL_RPATH "$ORIGIN/${VQ_LIBRARY_FROM_PROGRAMS}")
target_compile_definitions(vqcad PRIVATE VQCAD_LIBRARY_FOLDER="${VQ_LIBRARY_FROM_PROGRAMS}")

install(TARGETS ${VQ_PACKAGE_TARGETS} EXPORT vqmoduleTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${VQ_INCLUDE_FOLDER})
install(TARGETS vqcad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers keep their paths below the source root, so "host/db/core/AcDbDatabase.h" and
# "geometry/CVQGeoOpr.h" are included alike from the tree and from the installed folder.
foreach(folder IN ITEMS host support frame geometry editing display shapes data cache)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${VQ_INCLUDE_FOLDER}
            FILES_MATCHING PATTERN "*.h")
endforeach()

install(EXPORT vqmoduleTargets NAMESPACE vqmodule:: DESTINATION ${VQ_PACKAGE_FOLDER})
configure_package_config_file(cmake/vqmoduleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/vqmoduleConfig.cmake
    INSTALL_DESTINATION ${VQ_PACKAGE_FOLDER})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/vqmoduleConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/vqmoduleConfig.cmake
              ${PROJECT_BINARY_DIR}/package/vqmoduleConfigVersion.cmake
        DESTINATION ${VQ_PACKAGE_FOLDER})

# pkg-config: one file per library, naming the libraries it builds on. The prefix is found
# from the file's own place, so the files hold for any installation prefix.
set(VQ_PKGCONFIG_FOLDER ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH VQ_PREFIX_FROM_PKGCONFIG
     ${CMAKE_INSTALL_PREFIX}/${VQ_PKGCONFIG_FOLDER} ${CMAKE_INSTALL_PREFIX})
function(vq_pkgconfig_file library description requires)
    set(VQ_PC_LIBRARY ${library})
    set(VQ_PC_DESCRIPTION ${description})
    set(VQ_PC_REQUIRES ${requires})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/vqlibrary.pc.in
                   ${PROJECT_BINARY_DIR}/package/${library}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/package/${library}.pc DESTINATION ${VQ_PKGCONFIG_FOLDER})
endfunction()
vq_pkgconfig_file(vqhost "the host CAD program's interfaces" "")
vq_pkgconfig_file(vqsupport "the maker's libraries of the rebar take-off product" "vqhost")
vq_pkgconfig_file(vqmodule "the shared toolbox module of the rebar take-off product"
                  "vqsupport vqhost")

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vqmodule)

# The Debian package: everything above, installed below /usr. The runtime dependencies are
# the Debian packages of the shared libraries the three libraries and vqcad link against.
set(CPACK_PACKAGE_NAME vqmodule)
set(CPACK_PACKAGE_VENDOR "vqcad")
set(CPACK_PACKAGE_CONTACT "vqcad maintainers <vqcad@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "shared toolbox module of a rebar take-off product, its host layer and vqcad")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# A shlibs file for the three libraries and the ldconfig trigger that makes them known.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12), libsqlite3-0 (>= 3.16), libmuparser2v5 (>= 2.3), zlib1g (>= 1:1.2.0)")
include(CPack)
