kwendel_bench(wizardsite LIBS kw_reports MAIN KERN)
target_compile_definitions(bench_wizardsite PRIVATE KWENDEL_DATAMAP="${PROJECT_SOURCE_DIR}/data/")
