# Writes the menu files of the data folder from the plug-in's command table, so that they name
# the commands it registers: "Команды.xml", the command palette's list, and
# "Меню/WL(AutoCAD 2014).cuix", the partial menu of group "КАЛОРИС".
#   cmake -DTABLE=<CommandTable.cpp> -DDATA=<data folder> -P CommandFiles.cmake
# A user's command is one whose localised name is its own: the double-click handlers and the
# developers' tests keep their global names, and the reactors' command is not typed (it stays
# out of the history).

file(READ ${TABLE} table)
string(REGEX MATCHALL "\\{L\"[A-Z0-9_]+\", L\"[^\"]+\", [A-Z_ |]+," rows "${table}")
list(LENGTH rows count)
if(NOT count EQUAL 94)
  message(FATAL_ERROR "${TABLE}: ${count} command rows read, not 94")
endif()

set(commands "")
set(items "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "\\{L\"([A-Z0-9_]+)\", L\"([^\"]+)\", ([A-Z_ |]+)," _ "${row}")
  set(global ${CMAKE_MATCH_1})
  set(local ${CMAKE_MATCH_2})
  if(local STREQUAL global OR CMAKE_MATCH_3 MATCHES "ACRX_CMD_NOHISTORY")
    continue()
  endif()
  string(APPEND commands "    <command>\n      <name>${local}</name>\n      <desc>${global}</desc>\n"
                         "      <cmds>${local} </cmds>\n    </command>\n")
  string(APPEND items "    <MenuItem Name=\"${local}\" Macro=\"^C^C${local} \"/>\n")
endforeach()

# Written beside and renamed, so that a failed write leaves the last files whole.
function(write_file path text)
  get_filename_component(folder ${path} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${path}.part "${text}")
  file(RENAME ${path}.part ${path})
endfunction()

set(head "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
write_file(${DATA}/Команды.xml
           "${head}<commands>\n  <group name=\"Калорис\">\n${commands}  </group>\n</commands>\n")
string(CONCAT menu "${head}<PartialMenu Group=\"КАЛОРИС\">\n  <PopupMenu Name=\"Калорис\">\n"
                   "${items}  </PopupMenu>\n</PartialMenu>\n")
write_file("${DATA}/Меню/WL(AutoCAD 2014).cuix" "${menu}")
