# ww_bake_assets(TOOL WHAT): runs the baking tool TOOL at build time into the build's assets folder
# (${CMAKE_BINARY_DIR}/assets), again whenever the tool changes, as the target generated_WHAT.
# Sanitizer builds run it with the system libraries' own leaks suppressed.
function(ww_bake_assets tool what)
  set(out ${CMAKE_BINARY_DIR}/assets)
  add_custom_command(
    OUTPUT ${out}/.${what}_stamp
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.txt
            $<TARGET_FILE:${tool}> ${out}
    COMMAND ${CMAKE_COMMAND} -E touch ${out}/.${what}_stamp
    DEPENDS ${tool}
    COMMENT "Baking the game's ${what} into ${out}")
  add_custom_target(generated_${what} ALL DEPENDS ${out}/.${what}_stamp)
endfunction()
