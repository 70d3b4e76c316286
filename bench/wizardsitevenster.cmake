kwendel_bench(wizardsitevenster LIBS kw_reports_ui MAIN VENSTER)
target_compile_definitions(bench_wizardsitevenster PRIVATE KWENDEL_DATAMAP="${PROJECT_SOURCE_DIR}/data/")
