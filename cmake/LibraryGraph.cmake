# The graph of the project's targets, written at configure time for the check of
# cmake/CheckLibraryGraph.cmake (CTest test "library_graph"). Included last by the root
# CMakeLists.txt, once every target is defined.
#
# <build>/library-graph.txt holds one line per target of the project:
#   <name> <type> <source folder, relative to the project> <linked project targets...>
# The linked targets are the target's own LINK_LIBRARIES (public and private), without the
# imported ones and the generator expressions.

function(ll_collect_targets dir out_var)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    ll_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

function(ll_write_library_graph file)
  ll_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    if(dir STREQUAL "")
      set(dir ".")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(type STREQUAL "INTERFACE_LIBRARY" OR NOT links)
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    endif()
    set(deps "")
    foreach(link ${links})
      # A link added from another folder is fenced by "::@(...)" markers.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^::@" OR link MATCHES "[$<>]" OR NOT TARGET ${link})
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        list(APPEND deps ${link})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES deps)
    string(REPLACE ";" " " deps "${deps}")
    string(APPEND lines "${target} ${type} ${dir} ${deps}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

set(LL_LIBRARY_GRAPH ${CMAKE_BINARY_DIR}/library-graph.txt)
ll_write_library_graph(${LL_LIBRARY_GRAPH})

# Fails, naming the cycle, when a library of the project reaches itself through what it links,
# and, naming the library, when a test program links one above the libraries of its folder.
add_test(NAME library_graph
  COMMAND ${CMAKE_COMMAND} -DGRAPH=${LL_LIBRARY_GRAPH} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLibraryGraph.cmake)
set_tests_properties(library_graph PROPERTIES TIMEOUT 60 LABELS "unit")
