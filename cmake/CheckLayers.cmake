# cmake -DLAYERS_FILE=<build>/app/layers.cmake -P CheckLayers.cmake
#
# Fails when a file of the station includes a header (or a Designer form's
# ui_*.h) that lives in the folder of a higher layer. LAYERS_FILE, written by
# app/CMakeLists.txt, names the layers bottom to top (GNC_LAYERS), the
# folders of each (GNC_LAYER_<layer>) and the block-table headers, which sit
# below every layer wherever their files are.
include(${LAYERS_FILE})

# Level of every header by its name: 1 for the lowest layer, upwards.
set(level 0)
foreach(layer ${GNC_LAYERS})
  math(EXPR level "${level} + 1")
  set(LAYER_NAME_${level} ${layer})
  foreach(dir ${GNC_LAYER_${layer}})
    file(GLOB headers ${dir}/*.h)
    file(GLOB forms ${dir}/*.ui)
    foreach(file ${headers})
      get_filename_component(name ${file} NAME)
      set(LEVEL_${name} ${level})
    endforeach()
    foreach(file ${forms})
      get_filename_component(name ${file} NAME_WE)
      set(LEVEL_ui_${name}.h ${level})
    endforeach()
  endforeach()
endforeach()
foreach(file ${GNC_BLOCKS_HEADERS})
  get_filename_component(name ${file} NAME)
  set(LEVEL_${name} 0)
endforeach()

set(checked 0)
set(faults 0)
set(level 0)
foreach(layer ${GNC_LAYERS})
  math(EXPR level "${level} + 1")
  foreach(dir ${GNC_LAYER_${layer}})
    file(GLOB files ${dir}/*.h ${dir}/*.cpp)
    foreach(file ${files})
      math(EXPR checked "${checked} + 1")
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        get_filename_component(name ${header} NAME)
        if(DEFINED LEVEL_${name} AND LEVEL_${name} GREATER level)
          set(above ${LAYER_NAME_${LEVEL_${name}}})
          message("${file}: includes ${header} of the ${above} layer, above ${layer}")
          math(EXPR faults "${faults} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run upward")
endif()
message("${checked} files checked, no include runs upward")
