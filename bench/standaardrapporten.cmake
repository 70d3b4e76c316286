kwendel_bench(standaardrapporten LIBS kw_templates)
target_compile_definitions(bench_standaardrapporten PRIVATE KWENDEL_DATAMAP="${PROJECT_SOURCE_DIR}/data/")
