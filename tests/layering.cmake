# Checks the include rules that the layer libraries stand on. Run as
#   cmake -DROOT=<repository root> -P tests/layering.cmake
# - A source includes no header of a layer above its own: toolkit, then game,
#   then front, then app; tools and tests may include any.
# - Every header of the project is spelled from the repository root
#   ("game/rules.h"), never by its bare name.

set(layers toolkit game front app)
set(failures "")

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/front/*.cpp ${ROOT}/front/*.h
  ${ROOT}/game/*.cpp ${ROOT}/game/*.h ${ROOT}/toolkit/*.cpp ${ROOT}/toolkit/*.h
  ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
  ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)

foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder ${source})
  list(FIND layers ${folder} level)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(header MATCHES "\\.moc$")
      continue() # made by the build beside the source
    endif()
    if(NOT header MATCHES "/")
      list(APPEND failures "${source}: \"${header}\" is not spelled from the repository root")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" included ${header})
    list(FIND layers ${included} includedLevel)
    if(level GREATER -1 AND includedLevel GREATER level)
      list(APPEND failures "${source}: includes \"${header}\" of the ${included} layer, above ${folder}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layering: ${count} sources keep to their layers")
