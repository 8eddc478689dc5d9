/*
 * Declares one function that takes two ints and returns an int.
 */
#pragma once

int SearchSpurs(int bands, int settings);
