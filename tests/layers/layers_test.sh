#!/bin/sh
# The shared layers include only downwards: core neither forms nor quiz, forms not quiz. The targets'
# links catch a call that goes up, and a layer without Qt cannot compile a Qt header; an include of a
# header whose inline code alone is used goes past both.
# Usage: layers_test.sh SOURCE_DIR
set -u
cd "$1/quizcore" || exit 1
status=0
if grep -nE '^#include "(forms|quiz)/' core/*; then
    echo "FAIL: core includes a layer above it" >&2
    status=1
fi
if grep -nE '^#include "quiz/' forms/*; then
    echo "FAIL: forms includes quiz, the layer above it" >&2
    status=1
fi
exit $status
