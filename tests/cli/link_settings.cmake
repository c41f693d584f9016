# The link settings in cmake/Settings.cmake: a site changed there is both linked to and on
# the link opener's list, and a site the opener could never allow stops the build.
set(dir ${WORK}/link-settings)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
function(settings_run out_rc out_err)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${SETTINGS}
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  set(${out_rc} ${_rc} PARENT_SCOPE)
  set(${out_err} "${_err}" PARENT_SCOPE)
endfunction()

settings_run(rc err -DVETWICK_SITE_FAMILY=https://family.example.org -DVETWICK_STORE_ID=org.example.vet)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a good site was refused:\n${err}")
endif()
file(READ ${dir}/generated/BuildSettings.h header)
foreach(want "kFamilyPortal = \"https://family.example.org\""
             "kOwnStoreId = \"org.example.vet\""
             "kLinkHosts = {\"games.example.com\", \"family.example.org\", \"company.example.com\"")
  string(FIND "${header}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the generated settings lack '${want}':\n${header}")
  endif()
endforeach()

foreach(bad "http://family.example.org" "https://family.example.org/" "https://Family.example.org"
            "https://family.example.org/games" "https://family")
  settings_run(rc err "-DVETWICK_SITE_FAMILY=${bad}")
  if(rc EQUAL 0)
    message(FATAL_ERROR "the site '${bad}' was taken")
  endif()
  string(FIND "${err}" "VETWICK_SITE_FAMILY is '${bad}'" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no word on the site '${bad}':\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${dir})
