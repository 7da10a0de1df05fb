# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# cmake -DMANIFEST=build/install_manifest.txt -P Uninstall.cmake
# Removes every file that the install listed, then each folder that this leaves empty, up to (not
# including) the folder the install went into; a folder that still holds something stays.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (install first)")
endif()
file(STRINGS "${MANIFEST}" installed)

# Whether path is folder or lies below it (compared as text: a path may hold regex characters).
function(lies_within path folder result)
  if(folder STREQUAL "/")
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${folder}/" length)
  string(SUBSTRING "${path}/" 0 ${length} head)
  if(head STREQUAL "${folder}/")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The deepest folder that every installed file lies below: the install's prefix, or below it.
set(top "")
foreach(path IN LISTS installed)
  get_filename_component(folder "${path}" DIRECTORY)
  if(top STREQUAL "")
    set(top "${folder}")
  endif()
  lies_within("${folder}" "${top}" within)
  while(NOT within)
    get_filename_component(top "${top}" DIRECTORY)
    lies_within("${folder}" "${top}" within)
  endwhile()
endforeach()

set(folders "")
foreach(path IN LISTS installed)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  while(NOT folder STREQUAL top)
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()

# Deepest first, so that a folder is looked at after the folders inside it.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    message(STATUS "Removing ${folder}/")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
