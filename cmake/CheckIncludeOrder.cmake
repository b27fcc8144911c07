# Fails when a folder includes a folder above it. Run by the build (target include_order) as
#   cmake -DROOT=<source dir> -DSTAMP=<file> -P CheckIncludeOrder.cmake
# The platform layer knows nothing of the game; each subsystem sees only the ones below it;
# core and ui form one layer (the core's services read through ui's converters, ui's windows
# use the core's services); the composition root and the executable may see everything.
set(layers
  "engine" 0
  "core" 1  "ui" 1
  "config" 2
  "world" 3  "units" 4  "survivors" 5  "crafting" 6  "progression" 7  "pickaxe" 8  "shop" 9
  "game" 10  "app" 11)

set(names "")
list(LENGTH layers n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET layers ${i} name)
  list(GET layers ${j} rank)
  set(rank_${name} ${rank})
  list(APPEND names ${name})
endforeach()

set(problems "")
foreach(folder IN LISTS names)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z0-9_]+)/.*" "\\1" target "${line}")
      if(DEFINED rank_${target} AND rank_${target} GREATER rank_${folder})
        file(RELATIVE_PATH rel "${ROOT}" "${file}")
        list(APPEND problems "  ${rel} includes ${target}/ (a folder includes only folders below it)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Include order broken; the order is engine < core, ui < config < world < units < survivors < crafting < progression < pickaxe < shop < game, app:\n${text}")
endif()
file(WRITE "${STAMP}" "ok\n")
