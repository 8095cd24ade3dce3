// The survey page's own script, written into the page itself: it reads the page's values (the
// JSON of <script id="survey-values">), draws the map's ellipses and arrows at the period
// chosen, keeps the state in the URL's fragment (#period=T&fill=beta&imag=1&real=0&ellipses=0,
// T in seconds: the survey's period nearest it), and paints the pseudo-sections. It fetches
// nothing and needs no library.
#pragma once

namespace kelva::plot {

/// The script's text, for a <script> element.
extern const char* const kPageScript;

}  // namespace kelva::plot
