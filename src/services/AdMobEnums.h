/*
 * Banner load states and the outcome of showing an ad.
 */
#pragma once

enum class eAdMobAdStatus { INIT = 0, LOADING = 1, LOADED = 2, LOAD_FAILED = 3 };
enum class eAdMobAdResult { SUCCESS = 0, FAILED = 1 };
