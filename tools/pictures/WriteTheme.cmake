# cmake -DENTRIES=DIR -DIN=TEMPLATE -DOUT=FILE -P WriteTheme.cmake
# Fills the theme table's template: @<picture id>@ stands for that picture's catalogue entry,
# so a theme carries the entry the import wrote. A picture that was not imported (no clip art
# installed) is null.
file(READ ${IN} template)
string(REGEX MATCHALL "@[A-Za-z0-9_]+@" names "${template}")
list(REMOVE_DUPLICATES names)
foreach(n IN LISTS names)
  string(REPLACE "@" "" id "${n}")
  if(EXISTS ${ENTRIES}/${id}.json)
    file(READ ${ENTRIES}/${id}.json entry)
    string(STRIP "${entry}" entry)
  else()
    set(entry null)
  endif()
  set(${id} "${entry}")
endforeach()
string(CONFIGURE "${template}" text @ONLY)
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
