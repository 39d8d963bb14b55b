# cmake -DLIST=FILE -DOUT=FILE -P WriteCatalogue.cmake
# Joins the catalogue entries named in LIST (one entry JSON file a line, in the order of
# builtin-pictures.txt) into the built-in catalogue OUT. The game turns the list round on its
# first start, so the entries are written last first and show in the list's order.
file(STRINGS ${LIST} files)
set(parts)
foreach(f IN LISTS files)
  file(READ ${f} entry)
  string(STRIP "${entry}" entry)
  list(PREPEND parts "${entry}")
endforeach()
list(JOIN parts ",\n" body)
file(WRITE ${OUT}.tmp "{\"ListAllData\": [\n${body}\n]}\n")
file(RENAME ${OUT}.tmp ${OUT})
