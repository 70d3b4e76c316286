kwendel_bench(sjabloonsets LIBS kw_templates)
