#!/usr/bin/env bash
# Compiles every source file of the plug-in against the logging API of spdlog
# 0.16.2 as tests/abi/spdlog-0.16.2 declares it, the version a real server's
# framework hands its plug-ins: a call that 0.16.2 lacks does not compile. Fails
# too when a file reaches the system's spdlog or any fmt, which a real-server
# build must not include (the framework's bundled fmt 4.1 and a newer fmt share
# an include guard).
#
#   CheckLoggingApi.sh SOURCE_DIR GENERATED_DIR CXX [SOURCE_FILE...]
#
# SOURCE_FILE defaults to every .cpp file under SOURCE_DIR/src.
# Exit status: 0 every file compiles against that API alone, 1 one does not,
# 2 bad arguments.
set -u
if [ "$#" -lt 3 ]; then
    echo "usage: CheckLoggingApi.sh SOURCE_DIR GENERATED_DIR CXX [SOURCE_FILE...]" >&2
    exit 2
fi
source_dir=$1 generated_dir=$2 cxx=$3
shift 3
files=("$@")
if [ "${#files[@]}" -eq 0 ]; then
    mapfile -t files < <(find "$source_dir/src" -name '*.cpp' | sort)
fi

surface=$source_dir/tests/abi/spdlog-0.16.2
# The compiler's messages in plain ASCII, whatever the locale.
export LC_ALL=C
failed=0
for file in "${files[@]}"; do
    # -H lists every header the file opens, one per line on standard error.
    output=$("$cxx" -std=c++20 -fsyntax-only -H -I "$surface" \
        -I "$source_dir/framework/include" -I "$source_dir/src" -I "$source_dir/common" -I "$generated_dir" \
        -isystem /usr/include/utf8cpp "$file" 2>&1)
    status=$?
    name=${file#"$source_dir"/}
    if [ "$status" -ne 0 ]; then
        echo "$name: does not compile against spdlog 0.16.2's logging API:"
        # The compiler's messages, without the header list and its guard hints.
        grep -v '^\.' <<<"$output" | sed '/^Multiple include guards may be useful for:/,$d' | head -20
        failed=1
    fi
    reached=$(grep -E '^\.+ ' <<<"$output" | grep -E '/(spdlog|fmt)/' | grep -v -F "$surface/" | head -3)
    if [ -n "$reached" ]; then
        echo "$name: includes a logging or formatting header a real-server build does not have:"
        sed 's/^\.* /  /' <<<"$reached"
        failed=1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "${#files[@]} files use only spdlog 0.16.2's logging API and include no fmt"
fi
exit "$failed"
