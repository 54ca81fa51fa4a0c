# sorvex_check_widget_free(target ...)
#
# Stops the configuration when one of the targets links Qt Widgets, directly or through any
# library it links (its LINK_LIBRARIES, then the INTERFACE_LINK_LIBRARIES of everything below,
# generator expressions included). Call it after every library is defined.

# Collects into the variable named by out the path from target to the first Qt Widgets found
# ("a -> b -> Qt6::Widgets"), or leaves it empty. seen_var names the list of targets already
# walked.
function(_sorvex_widgets_path target chain seen_var out)
  set(seen ${${seen_var}})
  if(target IN_LIST seen)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  list(APPEND seen ${target})
  set(${seen_var} ${seen} PARENT_SCOPE)

  get_target_property(type ${target} TYPE)
  set(libs)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libs ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND libs ${iface})
  endif()

  foreach(item IN LISTS libs)
    # a Widgets module by any spelling, also inside a generator expression
    if(item MATCHES "(^|[^A-Za-z0-9_])Qt[0-9]*::Widgets([^A-Za-z0-9_]|$)"
       OR item MATCHES "(^|[^A-Za-z0-9_])Qt[0-9]*Widgets([^A-Za-z0-9_]|$)"
       OR item MATCHES "libQt[0-9]*Widgets")
      set(${out} "${chain} -> ${item}" PARENT_SCOPE)
      return()
    endif()
    # names inside generator expressions ($<LINK_ONLY:x>, $<LINK_LIBRARY:FEATURE,x>, ...)
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${item}")
    foreach(name IN LISTS names)
      if(TARGET ${name})
        get_target_property(aliased ${name} ALIASED_TARGET)
        if(aliased)
          set(name ${aliased})
        endif()
        _sorvex_widgets_path(${name} "${chain} -> ${name}" seen found)
        if(found)
          set(${seen_var} ${seen} PARENT_SCOPE)
          set(${out} "${found}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${seen_var} ${seen} PARENT_SCOPE)
  set(${out} "" PARENT_SCOPE)
endfunction()

function(sorvex_check_widget_free)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "sorvex_check_widget_free: there is no target ${target}")
    endif()
    set(seen)
    _sorvex_widgets_path(${target} "${target}" seen path)
    if(path)
      message(FATAL_ERROR "The core library ${target} links Qt Widgets: ${path}. Core libraries link "
                          "Qt Core, Gui and SerialPort only; windows belong in the windows library.")
    endif()
  endforeach()
  message(STATUS "Widget-free core libraries: ${ARGN}")
endfunction()
