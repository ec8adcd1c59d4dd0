// climbsim done the plain way: the whole input split into words first, each
// number read by strtod from the whole word, and the days stepped one by one
// as the README tells them, with one shortcut (see skip_periods) so that cases
// whose climb no longer changes do not take 10^8 steps.
#pragma once

#include "reference/plain_text.hpp"
#include "reference/result.hpp"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

namespace climbsim_detail {

inline constexpr long day_bound = 100'000'000;

using plain::is_blank;
using plain::shown;
using plain::words_of;

// strtod on a copy of the whole word; a number only if it reads all of it (a
// NUL inside ends the copy's string early, so such a word is none).
inline bool read_number(std::string_view word, double &value) {
  const std::string text(word);
  char *stop = nullptr;
  value = std::strtod(text.c_str(), &stop);
  return !text.empty() && stop == text.c_str() + text.size();
}

// ---- the shortcut ----

// The doubles that share the spacing of x >= 0, finite, and lie at least that
// spacing inside their binade: [lowest, highest]. The subnormals and the lowest
// normal binade share one spacing, so they count as one binade.
struct binade {
  double lowest;
  double highest;
  double spacing;
};

inline binade binade_of(double x) {
  if (x < 0x1p-1021) {
    return {0x1p-1074, 0x1p-1021 - 0x1p-1074, 0x1p-1074};
  }
  int exponent = 0;
  std::frexp(x, &exponent); // x in [2^(exponent-1), 2^exponent)
  const double low = std::ldexp(1.0, exponent - 1);
  const double spacing = std::ldexp(1.0, exponent - 53);
  return {low + spacing, low + (low - spacing), spacing};
}

inline bool well_inside(double x, const binade &b) {
  return x >= b.lowest && x <= b.highest;
}

// What the last `period` days computed once the climb stopped changing: per day
// the height after the climb (`tops`) and after the slide (`heights`), oldest
// first, and the height before the oldest of them.
struct recent_days {
  int period;
  double before;
  double tops[2];
  double heights[2];
};

// With the climb c fixed, a day is h -> (h + c) - s. Say the last `period` days
// took the height from `before` to before + D, all within one binade. If D is a
// multiple of twice the largest spacing of the values those days computed,
// then the same days started from before + k*D compute exactly those values
// plus k*D, rounding included (each exact sum moves by an even number of
// spacings, which keeps ties on the same side), as long as every value stays in
// its binade one spacing clear of its edges; and while no top passes the goal,
// none of those days ends the case (every height stays above 0, and D != 0 means
// no day repeats). Returns the most periods, at most `periods_left`, the
// values can be moved on by, found by halving, and moves them.
inline long skip_periods(recent_days &days, double goal, long periods_left) {
  const int n = days.period;
  const double shift = days.heights[n - 1] - days.before;
  const binade heights_binade = binade_of(days.heights[n - 1]);
  if (shift == 0 || !std::isfinite(shift) ||
      binade_of(days.before).spacing != heights_binade.spacing) {
    return 0;
  }
  binade binades[4];
  double *values[4];
  double widest = 0;
  for (int i = 0; i < n; ++i) {
    values[2 * i] = &days.tops[i];
    values[2 * i + 1] = &days.heights[i];
  }
  for (int v = 0; v < 2 * n; ++v) {
    if (!std::isfinite(*values[v]) || *values[v] < 0) {
      return 0;
    }
    binades[v] = binade_of(*values[v]);
    widest = std::fmax(widest, binades[v].spacing);
  }
  if (std::fmod(shift, 2 * widest) != 0) {
    return 0;
  }
  long skipped = 0;
  for (int power = 30; power >= 0; --power) {
    const long periods = 1L << power;
    if (skipped + periods > periods_left) {
      continue;
    }
    const double move = std::ldexp(shift, power);
    bool fits = true;
    for (int v = 0; v < 2 * n; ++v) {
      const double moved = *values[v] + move;
      fits = fits && well_inside(moved, binades[v]) && !(v % 2 == 0 && moved > goal);
    }
    if (fits) {
      for (int v = 0; v < 2 * n; ++v) {
        *values[v] += move;
      }
      days.before += move;
      skipped += periods;
    }
  }
  return skipped;
}

// ---- the days ----

inline std::string line(const char *how, long day) {
  return std::string(how) + " on day " + std::to_string(day) + "\n";
}

// The case's line, its days bounded by `bound`; with `shortcut`, days are
// skipped where skip_periods allows.
inline std::string days_line(double goal, double climb, double slide, double percent,
                             long bound, bool shortcut) {
  const double step = climb * percent / 100;
  if (climb < 0) {
    climb = 0;
  }
  double height = 0;
  double tops[3] = {0, 0, 0};    // of the last three days, by day % 3
  double heights[3] = {0, 0, 0}; // the same; day 0's is the height at the start
  for (long day = 1; day <= bound; ++day) {
    const double last_climb = climb;
    if (day > 1) {
      climb = climb - step;
      if (climb < 0) {
        climb = 0;
      }
    }
    const double top = height + climb;
    if (top > goal) {
      return line("success", day);
    }
    const double next = top - slide;
    if (next < 0) {
      return line("failure", day);
    }
    if (std::isnan(next)) {
      return line("no result", day);
    }
    if (day > 1 && climb == last_climb && next == height) {
      return line("no result", day);
    }
    // A climb equal to the day before's stays so: every later day subtracts
    // the same step from the same value.
    const bool climb_fixed = day > 1 && climb == last_climb;
    tops[day % 3] = top;
    heights[day % 3] = next;
    height = next;
    for (int period = 1; shortcut && climb_fixed && period <= 2; ++period) {
      recent_days recent{period, heights[(day - period) % 3], {}, {}};
      for (int i = 0; i < period; ++i) {
        recent.tops[i] = tops[(day - period + 1 + i) % 3];
        recent.heights[i] = heights[(day - period + 1 + i) % 3];
      }
      const long skipped = skip_periods(recent, goal, (bound - day) / period);
      if (skipped > 0) {
        day += skipped * period;
        for (int i = 0; i < period; ++i) {
          tops[(day - period + 1 + i) % 3] = recent.tops[i];
          heights[(day - period + 1 + i) % 3] = recent.heights[i];
        }
        heights[(day - period) % 3] = recent.before;
        height = heights[day % 3];
        break;
      }
    }
  }
  return line("no result", bound);
}

} // namespace climbsim_detail

// The whole run on `input`.
inline result climbsim(std::string_view input) {
  using namespace climbsim_detail;
  static const char *const names[] = {"goal height", "climb", "slide", "fatigue percent"};
  result r;
  const std::vector<std::string_view> words = words_of(input);
  std::size_t next = 0;
  for (long number = 1; next < words.size(); ++number) {
    double values[4];
    for (int i = 0; i < 4; ++i) {
      const std::string where = " for the " + std::string(names[i]) + ", case ";
      if (next == words.size()) {
        r.err = "climbsim: input ended inside a case, before the " +
                std::string(names[i]) + ", case " + std::to_string(number) + "\n";
        return r;
      }
      const std::string_view word = words[next++];
      if (!read_number(word, values[i])) {
        r.err = "climbsim: not a number " + shown(word) + where + std::to_string(number) +
                "\n";
        return r;
      }
      if (i == 0 && values[0] == 0) {
        return r;
      }
    }
    r.out += days_line(values[0], values[1], values[2], values[3], day_bound, true);
  }
  return r;
}

} // namespace reference
