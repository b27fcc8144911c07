# Fails when a folder includes a folder above it, or when a top-level folder holds code but has
# no place in the folder order. Run by every build (target include_order) as
#   cmake -DROOT=<source dir> -P CheckIncludeOrder.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/SourceFolders.cmake")

set(rank 0)
foreach(name IN LISTS CAMPFIRE_FOLDER_ORDER)
  set(rank_${name} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()
list(JOIN CAMPFIRE_FOLDER_ORDER " < " order_text)

set(problems "")
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry MATCHES "^\\." AND NOT DEFINED rank_${entry}
     AND NOT entry IN_LIST CAMPFIRE_OTHER_FOLDERS)
    file(GLOB_RECURSE stray "${ROOT}/${entry}/*.cpp" "${ROOT}/${entry}/*.h")
    if(stray)
      list(APPEND problems "  ${entry}/ holds code but is not a game folder: add it to CAMPFIRE_FOLDER_ORDER in cmake/SourceFolders.cmake")
    endif()
  endif()
endforeach()

foreach(folder IN LISTS CAMPFIRE_FOLDER_ORDER)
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
  message(FATAL_ERROR "Include order broken; the order is ${order_text}:\n${text}")
endif()
