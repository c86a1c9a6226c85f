# Warnings on for our own code; none are to be left.
function(yamanero_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
