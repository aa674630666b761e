# The release: a package in the FreeDOS layout and a 1.44 MB diskette
# image, made in build/release by tools/release.sh from RUK.COM, the
# documents, the examples and the files that git tracks.
#
#   cmake --build build --target release
if(RUK_DOS)
  set(RUK_RELEASE_DIR ${PROJECT_BINARY_DIR}/release)
  add_custom_target(release
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/release.sh
            ${PROJECT_BINARY_DIR}/RUK.COM ${PROJECT_VERSION} ${RUK_RELEASE_DIR}
    DEPENDS ruk_com
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endif()

# What the release ships for DOS users must be fit to ship: the documents
# and the examples (tools/check-docs.sh), and the package and the diskette,
# made in a folder of their own and checked for 8.3 names and their files
# (tools/check-package.sh).
if(BUILD_TESTING)
  add_test(NAME docs.check COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check-docs.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(docs.check PROPERTIES LABELS host)
  if(RUK_DOS)
    set(RUK_PACKAGE_CHECK_DIR ${PROJECT_BINARY_DIR}/release-check)
    add_test(NAME release.package-build
      COMMAND bash ${PROJECT_SOURCE_DIR}/tools/release.sh
              ${PROJECT_BINARY_DIR}/RUK.COM ${PROJECT_VERSION} ${RUK_PACKAGE_CHECK_DIR})
    add_test(NAME release.package
      COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check-package.sh ${RUK_PACKAGE_CHECK_DIR})
    set_tests_properties(release.package-build PROPERTIES
      FIXTURES_SETUP package LABELS host ENVIRONMENT RUK_PRIMARY_SITE=
      REQUIRED_FILES ${PROJECT_BINARY_DIR}/RUK.COM)
    set_tests_properties(release.package PROPERTIES
      FIXTURES_REQUIRED package LABELS host ENVIRONMENT RUK_PRIMARY_SITE=)
  endif()
endif()

# The manual's examples whose results it states, run in DOSBox and
# compared (tools/check-manual.sh).
find_program(DOSBOX_EXECUTABLE dosbox)
if(BUILD_TESTING AND RUK_DOS AND RUK_DOSBOX_TESTS AND DOSBOX_EXECUTABLE)
  set(RUK_DOS_TOOLS_DIR ${PROJECT_BINARY_DIR}/tests/dos/tools)
  add_test(NAME docs.examples
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check-manual.sh
            ${PROJECT_BINARY_DIR}/RUK.COM ${RUK_DOS_TOOLS_DIR}
            ${PROJECT_BINARY_DIR}/docs-examples)
  set_tests_properties(docs.examples PROPERTIES
    LABELS dosbox
    TIMEOUT 120
    REQUIRED_FILES "${PROJECT_BINARY_DIR}/RUK.COM;${RUK_DOS_TOOLS_DIR}/KEYLATER.COM")
endif()
