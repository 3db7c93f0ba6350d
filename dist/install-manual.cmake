# Run at installation, after MELVO_MANUAL_SOURCE, MELVO_MANUAL and MELVO_GZIP are set: the
# manual page names the program folder under the prefix the files go to, which only the
# installation knows (cmake --install --prefix; /usr in the Debian package).
set(folder "${CMAKE_INSTALL_PREFIX}/lib/melvogames")
string(REPLACE "\\" "\\e" folder "${folder}")
string(REPLACE "-" "\\-" MELVO_PROGRAM_FOLDER "${folder}")
configure_file("${MELVO_MANUAL_SOURCE}" "${MELVO_MANUAL}" @ONLY)
execute_process(COMMAND "${MELVO_GZIP}" -9nc "${MELVO_MANUAL}" OUTPUT_FILE "${MELVO_MANUAL}.gz"
                COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL "${MELVO_MANUAL}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/man/man6")
