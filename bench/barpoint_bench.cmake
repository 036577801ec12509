# The bar and point graphs' ResetImage against recording their shapes alone.
add_executable(bench_barpoint ${CMAKE_CURRENT_LIST_DIR}/barpoint_bench.cpp ${OV_RC})
target_link_libraries(bench_barpoint PRIVATE ovchart)
