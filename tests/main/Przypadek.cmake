# read_case(CASE NAME...): the fields of a table row CASE, separated by "|", into the variables
# named, in order; a field the row does not have is empty. Within a field "~" separates the items
# of a list (settings, arguments), "-" alone stands for none.
macro(read_case case)
  string(REPLACE "|" ";" _fields "${case}")
  list(LENGTH _fields _count)
  set(_index 0)
  foreach(_name ${ARGN})
    set(${_name} "")
    if(_index LESS _count)
      list(GET _fields ${_index} ${_name})
      if("${${_name}}" STREQUAL "-")
        set(${_name} "")
      endif()
      string(REPLACE "~" ";" ${_name} "${${_name}}")
    endif()
    math(EXPR _index "${_index} + 1")
  endforeach()
endmacro()
