#include "core/amounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/text.h"

// The rounding relies on the x87 extended format; a build where long double is plain double would
// round 2.675 up.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");

namespace amounts {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isDigit(QChar c) { return isDigit(c.unicode()); }

// The reading over any characters: only ASCII ones take part, so the code-page bytes of a field and
// their text read alike.
template <typename Chars>
std::optional<double> readChars(Chars t) {
  const auto at = [&t](qsizetype i) { return t[i]; };
  const qsizetype n = t.size();
  {
    // An amount as stored first: a sign, fifteen digits at most, one comma at most, nothing else.
    // The digits as a whole number over the power of ten of the decimals: both are exact in a
    // double and the division rounds once, so this is the value the conversion below gives.
    static constexpr double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) negative = at(i++) == u'-';
    quint64 digits = 0;
    int count = 0, decimals = -1;
    for (; i < n; ++i) {
      const char16_t c = at(i);
      if (isDigit(c)) {
        digits = digits * 10 + quint64(c - u'0');
        ++count;
        if (decimals >= 0) ++decimals;
      } else if (c == u',' && decimals < 0) {
        decimals = 0;
      } else {
        break;
      }
    }
    if (i == n && count <= 15 && (count > 0 || decimals >= 0)) {
      const double v = double(digits) / kTens[std::max(decimals, 0)];
      return negative ? -v : v;
    }
  }
  qsizetype i = 0;
  bool negative = false;
  if (i < n && (at(i) == u'+' || at(i) == u'-')) negative = at(i++) == u'-';
  std::string whole, fraction;
  while (i < n && isDigit(at(i))) whole += char(at(i++));
  bool comma = false;
  if (i < n && at(i) == u',') {
    comma = true;
    ++i;
    while (i < n && isDigit(at(i))) fraction += char(at(i++));
  }
  if (whole.empty() && fraction.empty() && !comma) return std::nullopt;
  std::string exponent;
  if (i < n && (at(i) == u'E' || at(i) == u'e')) {
    ++i;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) exponent += char(at(i++));
    const qsizetype first = i;
    while (i < n && isDigit(at(i))) exponent += char(at(i++));
    if (i == first) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  // Converted by the C++ library without any locale, in the form it expects.
  std::string c = (whole.empty() ? std::string("0") : whole) + '.' + (fraction.empty() ? std::string("0") : fraction);
  if (!exponent.empty()) c += 'e' + (exponent[0] == '+' ? exponent.substr(1) : exponent);
  double v = 0;
  const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold reads as zero; too large is no number.
    const auto significant = whole.find_first_not_of('0');
    long long exp = 0;
    for (char d : exponent)
      if (d >= '0' && d <= '9') exp = std::min(exp * 10 + (d - '0'), 1000000000LL);
    if (!exponent.empty() && exponent[0] == '-') exp = -exp;
    const long long magnitude = significant != std::string::npos
                                    ? (long long)(whole.size() - significant) - 1 + exp
                                    : -(long long)fraction.find_first_not_of('0') - 1 + exp;
    if (magnitude > 0) return std::nullopt;
    v = 0;
  } else if (ec != std::errc() || end != c.data() + c.size()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

}  // namespace

std::optional<double> read(const QString& s) {
  struct Wide {
    QStringView s;
    qsizetype size() const { return s.size(); }
    char16_t operator[](qsizetype i) const { return s[i].unicode(); }
  };
  return readChars(Wide{text::trimmed(QStringView(s))});
}

std::optional<double> read(QByteArrayView codePage) {
  // A byte past ASCII is a character past it: neither is blank, a digit or a sign.
  struct Bytes {
    QByteArrayView b;
    qsizetype size() const { return b.size(); }
    char16_t operator[](qsizetype i) const { return char16_t(static_cast<unsigned char>(b[i])); }
  };
  return readChars(Bytes{text::trimmed(codePage)});
}

QString write(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? QStringLiteral("NAN") : (v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));
  if (v == 0) return QStringLiteral("0");
  // Fifteen significant digits as d.dddddddddddddde[+-]x.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  const std::string s(buf, r.ptr);
  const auto e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  const int exponent = std::stoi(s.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (exponent >= -4 && exponent < 15) {
    if (exponent >= 0) {
      const std::size_t intLen = std::size_t(exponent) + 1;
      if (digits.size() <= intLen) {
        out = digits + std::string(intLen - digits.size(), '0');
      } else {
        out = digits.substr(0, intLen) + ',' + digits.substr(intLen);
      }
    } else {
      out = "0," + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
  } else {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += ',' + digits.substr(1);
    out += 'E' + std::to_string(exponent);
  }
  if (v < 0) out.insert(out.begin(), '-');
  return QString::fromLatin1(out);
}

double roundDecimals(double x, int n) {
  if (x < 0) return -roundDecimals(-x, n);
  long double f = 1;
  for (int i = 0; i < n; ++i) f *= 10;
  const long double t = std::trunc(static_cast<long double>(x) * f + 0.5L);
  return static_cast<double>(t / f);
}

QString completeDecimals(const QString& s) {
  if (!s.contains(QLatin1Char(','))) return s + QStringLiteral(",00");
  if (s.size() >= 2 && s[s.size() - 2] == QLatin1Char(',') && isDigit(s.back())) return s + QLatin1Char('0');
  return s;
}

QString normalizeAmountText(const QString& s) {
  const auto v = read(s);
  if (!v) return QStringLiteral("0,00");
  return completeDecimals(write(roundDecimals(*v, 2)));
}

QString normalizePriceText(const QString& s) {
  if (text::trim(s).isEmpty()) return QString();
  const auto v = read(s);
  if (!v) return QStringLiteral("0,00");
  return completeDecimals(write(roundDecimals(*v, 4)));
}

QString normalizeNumberText(const QString& s) {
  if (text::trim(s).isEmpty()) return s;
  const auto v = read(s);
  return v ? write(roundDecimals(*v, 4)) : QString();
}

QString normalizeStartNumber(const QString& s) {
  const auto v = read(s);
  return v ? write(roundDecimals(*v, 0)) : QStringLiteral("1");
}

}  // namespace amounts
