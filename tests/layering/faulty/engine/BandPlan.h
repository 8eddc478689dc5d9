/*
 * Declares one function that maps an int band count to an int.
 */
#pragma once

int ChartRows(int bands);
