# Stages the package beside the programs: links to what Resources/ holds, and Debian's fonts under
# the names that the game asks for.

set(package ${PROJECT_BINARY_DIR}/Resources)
file(MAKE_DIRECTORY ${package}/fonts)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Resources
  ${PROJECT_SOURCE_DIR}/Resources/*)
foreach(entry IN LISTS entries)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources/${entry} ${package}/${entry} SYMBOLIC)
endforeach()

function(stage_font name source)
  find_file(font_${source} ${source} REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES opentype/urw-base35 truetype/dejavu)
  configure_file(${font_${source}} ${package}/fonts/${name} COPYONLY)
endfunction()

stage_font(GOTHIC.TTF URWGothic-Book.otf)
stage_font(Shonar.ttf URWGothic-Demi.otf)
stage_font(Montserrat-Regular.otf URWGothic-Demi.otf)
stage_font(Montserrat-Light.otf URWGothic-Book.otf)
stage_font(system.ttf DejaVuSans.ttf)
