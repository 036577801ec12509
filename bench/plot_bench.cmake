# The line graph's ResetImage against the bare metafile recording floor.
add_executable(bench_plot ${CMAKE_CURRENT_LIST_DIR}/plot_bench.cpp ${OV_RC})
target_link_libraries(bench_plot PRIVATE ovchart)
