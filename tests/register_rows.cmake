# Run after a test executable is linked: lists its functions and data rows
# (QtTest's -datatags) and writes the CTest entries for it into OUT, so that a
# long table spreads over the cores. SPLIT names the functions whose rows are
# spread: "f" makes each row of f an entry of its own ("test:f:row"), "f/N"
# deals the rows of f out in order to N entries ("test:f:1/N" .. "test:f:N/N"),
# for rows too short to be worth a process each. The other functions run
# together in one entry named after the test. Each row runs in exactly one entry.
#
# Variables: EXE, NAME, SPLIT (separated by commas), OUT, ENVIRONMENT
# (variables, separated by commas), TIMEOUT.
#
# Row names are handled as plain text, never as CMake lists, whose splitting
# would be thrown off by a bracket or a semicolon in a name.

cmake_minimum_required(VERSION 3.21)

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "${EXE}" -datatags
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${NAME} -datatags failed (${result}):\n${errors}")
endif()

function(refuse text)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${NAME}: ${text}")
endfunction()

# A bracket argument that holds text exactly as it is.
function(bracket out text)
  set(eq "=")
  while(text MATCHES "]${eq}]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

# Splits text at its first sep: head before it and tail after it, or the
# whole text and an empty tail when sep is not in it.
function(cut text sep head tail)
  string(FIND "${text}" "${sep}" at)
  if(at EQUAL -1)
    set(${head} "${text}" PARENT_SCOPE)
    set(${tail} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${text}" ${at} -1 after)
  set(${head} "${before}" PARENT_SCOPE)
  set(${tail} "${after}" PARENT_SCOPE)
endfunction()

set(split "")
string(REPLACE "," ";" requests "${SPLIT}")
foreach(request IN LISTS requests)
  if(request MATCHES "^([A-Za-z_][A-Za-z_0-9]*)(/([1-9][0-9]*))?$")
    list(APPEND split "${CMAKE_MATCH_1}")
    set(parts_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    set(count_${CMAKE_MATCH_1} 0)
  else()
    refuse("\"${request}\" is no function or function/entries")
  endif()
endforeach()

# The rows of each split function in order, as row_<function>_<index>.
set(names "\n")          # function:row of every split row, one a line
set(others "")           # the other functions, in their order
while(NOT listing STREQUAL "")
  cut("${listing}" "\n" line listing)
  # "Class function" or "Class function row name".
  cut("${line}" " " class rest)
  cut("${rest}" " " function row)
  if(function STREQUAL "")
    continue()
  endif()
  if(function IN_LIST split AND NOT row STREQUAL "")
    # A row is selected by its name, and a name given twice would select
    # only the first of its rows: the second would never run.
    string(FIND "${names}" "\n${function}:${row}\n" known)
    if(NOT known EQUAL -1)
      refuse("two rows of ${function} are named \"${row}\"")
    endif()
    string(APPEND names "${function}:${row}\n")
    set(row_${function}_${count_${function}} "${row}")
    math(EXPR count_${function} "${count_${function}} + 1")
  elseif(NOT function IN_LIST others)
    list(APPEND others "${function}")
  endif()
endwhile()

bracket(exe "${EXE}")
string(REPLACE "," ";" environment "${ENVIRONMENT}")
bracket(environment "${environment}")
set(script "")
function(entry name arguments)
  bracket(name "${name}")
  string(APPEND script "add_test(${name} ${exe} ${arguments})\n"
                       "set_tests_properties(${name} PROPERTIES ENVIRONMENT ${environment} TIMEOUT ${TIMEOUT})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(function IN LISTS split)
  set(count ${count_${function}})
  if(count EQUAL 0)
    refuse("${function} has no rows to register")
  endif()
  if(parts_${function} STREQUAL "")
    foreach(i RANGE 1 ${count})
      math(EXPR index "${i} - 1")
      bracket(argument "${function}:${row_${function}_${index}}")
      entry("${NAME}:${function}:${row_${function}_${index}}" "${argument}")
    endforeach()
  else()
    set(parts ${parts_${function}})
    if(parts GREATER count)
      set(parts ${count})
    endif()
    foreach(part RANGE 1 ${parts})
      # Rows [(part - 1) * count / parts, part * count / parts).
      math(EXPR from "(${part} - 1) * ${count} / ${parts}")
      math(EXPR to "${part} * ${count} / ${parts} - 1")
      set(arguments "")
      foreach(index RANGE ${from} ${to})
        bracket(argument "${function}:${row_${function}_${index}}")
        string(APPEND arguments " ${argument}")
      endforeach()
      entry("${NAME}:${function}:${part}/${parts}" "${arguments}")
    endforeach()
  endif()
endforeach()
if(others)
  string(REPLACE ";" " " arguments "${others}")
  entry("${NAME}" "${arguments}")
endif()
file(WRITE "${OUT}" "${script}")
