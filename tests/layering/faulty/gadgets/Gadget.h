// A folder of code that the check places nowhere.
#pragma once
