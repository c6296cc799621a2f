/*
 * Fills the notice and both web, e-mail and hotline lines with defaults; the firm stays empty and
 * the second flag off.
 */
#include "app/ProgramInfo.h"

ProgramInfo::ProgramInfo()
    : notice_("Copyright \xC2\xA9 Q-Tan Dededuz GmbH. All rights reserved."),
      web_{"www.q-tan-dededuz.example", "www.q-tan-dededuz.example"},
      email_{"E-Mail:  info@q-tan-dededuz.example", "E-Mail:  info@q-tan-dededuz.example"},
      hotline_{"Hotline: +49 000 0000000", "Hotline: +49 000 0000000"} {}
