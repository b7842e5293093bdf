# Run by CPack on the staged files of the Debian package, to follow Debian's rules:
# - the programs of the games section live in /usr/games (the game still finds its data in
#   ../share/quorvane from there);
# - the systemd unit of the table server lives in /lib/systemd/system;
# - a shipped program carries no compiler comment or note section;
# - the help page stays beside the sounds, where the program opens it: say so to lintian.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(staged_usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

# Folders at 0755 whatever the umask of the build.
function(make_staged_folder folder)
    file(MAKE_DIRECTORY ${folder})
    file(CHMOD ${folder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
endfunction()

make_staged_folder(${staged_usr}/games)
foreach(program quorvane quorvane-server)
    file(RENAME ${staged_usr}/bin/${program} ${staged_usr}/games/${program})
    execute_process(
        COMMAND ${CPACK_QUORVANE_STRIP} --remove-section=.comment --remove-section=.note
                ${staged_usr}/games/${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
make_staged_folder(${CPACK_TEMPORARY_DIRECTORY}/lib)
file(RENAME ${staged_usr}/lib/systemd ${CPACK_TEMPORARY_DIRECTORY}/lib/systemd)
file(GLOB left_in_bin ${staged_usr}/bin/*)
if(NOT left_in_bin)
    file(REMOVE_RECURSE ${staged_usr}/bin)
endif()

set(overrides ${staged_usr}/share/lintian/overrides/quorvane)
make_staged_folder(${staged_usr}/share/lintian)
make_staged_folder(${staged_usr}/share/lintian/overrides)
file(COPY_FILE ${CPACK_QUORVANE_PACKAGING_DIR}/lintian-overrides ${overrides})
file(CHMOD ${overrides} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
