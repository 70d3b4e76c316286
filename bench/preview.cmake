kwendel_bench(preview LIBS kw_platform_ui_web kw_reports_ui MAIN VENSTER)
