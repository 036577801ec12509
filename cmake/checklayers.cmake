# Fails the build when a lower folder includes a header of interface/: the
# chart code must build without the exports above it.
file(GLOB_RECURSE lower
  ${ROOT}/classlib/*.h ${ROOT}/classlib/*.cpp ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/plotting/*.h ${ROOT}/plotting/*.cpp
  ${ROOT}/charts/*.h ${ROOT}/charts/*.cpp ${ROOT}/output/*.h ${ROOT}/output/*.cpp
  ${ROOT}/dialogs/*.h ${ROOT}/dialogs/*.cpp)
set(bad "")
foreach(src ${lower})
  file(STRINGS ${src} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*interface/")
  if(hits)
    file(RELATIVE_PATH rel ${ROOT} ${src})
    list(APPEND bad ${rel})
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " list "${bad}")
  message(FATAL_ERROR "lower folders must not include interface/:\n  ${list}")
endif()
