# The committed book is what tools/build_book.py makes of data/source/: it builds the
# data files afresh into OUT, and each must equal the one in data/, byte for byte.
#   cmake -DPYTHON=python3 -DSOURCE=<source tree> -DOUT=<scratch folder> -P book_rebuilt.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/build_book.py ${OUT} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build_book.py failed: ${status}")
endif()
foreach(name IN ITEMS quorvix.txt quohdwds.dat quorvlex.txt quorread.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SOURCE}/data/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "data/${name} is not what build_book.py makes of data/source/: run python3 tools/build_book.py")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
