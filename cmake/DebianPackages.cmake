# The two Debian packages, written by CPack's DEB generator
# (`cpack --preset package`; scripts/package.sh runs every step):
#   varnholt      the window: Varnholt, its desktop entry, metainfo and icons
#                 (components window and desktop)
#   varnholt-sql  the command (component sql), which needs Qt Core only and
#                 so suits a server without a display
# and what Debian expects beside the programs: a manual page each, and in
# share/doc/<package> the machine-readable copyright and the changelog.
# Their version is the one project() states; dpkg-shlibdeps finds their
# dependencies.

include(GNUInstallDirs)
find_program(VARNHOLT_GZIP gzip REQUIRED)
find_program(VARNHOLT_DATE date REQUIRED)

set(VARNHOLT_MAINTAINER "The Varnholt developers <varnholt@quarnet.com.br>")
set(debian_dir ${CMAKE_BINARY_DIR}/debian)

# Debian's changelog dates an entry as `date -R` writes it.
execute_process(COMMAND ${VARNHOLT_DATE} -u -R -d "${VARNHOLT_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VARNHOLT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${debian_dir}/copyright @ONLY)

# Manual pages and the changelog are shipped compressed as Debian wants them:
# gzip at its strongest, and without a name or time in the header, so that
# the same sources give the same package.
set(compressed "")
foreach(source IN ITEMS man/Varnholt.1 man/varnholt-sql.1 debian/changelog)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${source}.in ${CMAKE_BINARY_DIR}/${source} @ONLY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${source}.gz
        COMMAND ${VARNHOLT_GZIP} -9nc ${CMAKE_BINARY_DIR}/${source} > ${CMAKE_BINARY_DIR}/${source}.gz
        DEPENDS ${CMAKE_BINARY_DIR}/${source}
        VERBATIM)
    list(APPEND compressed ${CMAKE_BINARY_DIR}/${source}.gz)
endforeach()
add_custom_target(debian_files ALL DEPENDS ${compressed})

install(FILES ${CMAKE_BINARY_DIR}/man/Varnholt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT window)
install(FILES ${CMAKE_BINARY_DIR}/man/varnholt-sql.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT sql)

# The package that each component with a program goes into, which also gets
# that package's share/doc/<package>; the desktop files join the window's.
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME varnholt)
set(CPACK_DEBIAN_SQL_PACKAGE_NAME varnholt-sql)
foreach(component IN ITEMS window sql)
    string(TOUPPER ${component} upper)
    install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
            COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VARNHOLT_MAINTAINER})
# Each package's description begins with its own summary line; CPack would
# put the project's description above both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL window desktop sql)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE varnholt)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_WINDOW_DESCRIPTION [[window that composes the SQL adding custom items to a Quarnet server
Varnholt helps the administrators of a Quarnet game server adapt custom items.
On four record pages (armor, miscellaneous items, weapons and armor sets)
the administrator fills in one item and presses Add; the window writes
one SQL INSERT statement for the page's custom table into the page's output
pane, from where it is copied into the database's own tools.

The window opens no database or network connection and keeps no settings.
The same statements from CSV files and workbooks are composed by
varnholt-sql, in a package of its own.]])

set(CPACK_DEBIAN_SQL_DESCRIPTION [[command that composes a Quarnet server's custom-item SQL from spreadsheets
varnholt-sql composes, from CSV files and .xlsx or .ods workbooks of one
record page's inputs, exactly the SQL INSERT statements that the page's
Add composes in the Varnholt window, one line per record, checking every
value against the window's rules first. It also writes templates: a CSV
header, or a workbook whose cells know the rules.

It needs Qt Core only, no display, so it runs on the server beside the
game's database.]])

include(CPack)
cpack_add_component_group(window)
cpack_add_component(window GROUP window)
cpack_add_component(desktop GROUP window)
cpack_add_component(sql)
