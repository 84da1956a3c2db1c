#include "Expand.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace resgen {

namespace {

using nlohmann::json;

// A small recursive-descent evaluator over numbers; a lone variable keeps its own type.
class Evaluator {
 public:
  Evaluator(const std::string& text, const Variables& vars) : s_(text), vars_(vars) {}

  json run() {
    skip();
    size_t mark = pos_;
    std::string name = identifier();
    skip();
    if (!name.empty() && pos_ == s_.size() && !isFunction(name)) return variable(name);
    pos_ = mark;
    double v = sum();
    skip();
    if (pos_ != s_.size()) fail("unexpected \"" + s_.substr(pos_) + "\"");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error("in ${" + s_ + "}: " + why);
  }
  void skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool eat(char c) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
    return false;
  }
  static bool isFunction(const std::string& n) {
    return n == "sin" || n == "cos" || n == "min" || n == "max" || n == "floor" || n == "ceil" ||
           n == "round" || n == "abs";
  }
  std::string identifier() {
    size_t start = pos_;
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) {
      if (pos_ == start && std::isdigit(static_cast<unsigned char>(s_[pos_]))) break;
      ++pos_;
    }
    return s_.substr(start, pos_ - start);
  }
  json variable(const std::string& name) const {
    auto it = vars_.find(name);
    if (it == vars_.end()) fail("unknown variable " + name);
    return it->second;
  }
  double sum() {
    double v = product();
    for (;;) {
      if (eat('+'))
        v += product();
      else if (eat('-'))
        v -= product();
      else
        return v;
    }
  }
  double product() {
    double v = unary();
    for (;;) {
      if (eat('*'))
        v *= unary();
      else if (eat('/'))
        v /= unary();
      else if (eat('%'))
        v = std::fmod(v, unary());
      else
        return v;
    }
  }
  double unary() {
    if (eat('-')) return -unary();
    if (eat('+')) return unary();
    return primary();
  }
  double primary() {
    skip();
    if (eat('(')) {
      double v = sum();
      if (!eat(')')) fail("missing )");
      return v;
    }
    if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
      size_t used = 0;
      double v = std::stod(s_.substr(pos_), &used);
      pos_ += used;
      return v;
    }
    std::string name = identifier();
    if (name.empty()) fail("expected a value");
    if (isFunction(name)) return call(name);
    json value = variable(name);
    if (!value.is_number()) fail(name + " is not a number");
    return value.get<double>();
  }
  double call(const std::string& name) {
    if (!eat('(')) fail(name + " needs (");
    double a = sum(), b = 0;
    bool two = name == "min" || name == "max";
    if (two && !eat(',')) fail(name + " needs two values");
    if (two) b = sum();
    if (!eat(')')) fail("missing )");
    double rad = a * 3.14159265358979323846 / 180.0;
    if (name == "sin") return std::sin(rad);
    if (name == "cos") return std::cos(rad);
    if (name == "min") return std::min(a, b);
    if (name == "max") return std::max(a, b);
    if (name == "floor") return std::floor(a);
    if (name == "ceil") return std::ceil(a);
    if (name == "round") return std::round(a);
    return std::fabs(a);
  }

  std::string s_;
  const Variables& vars_;
  size_t pos_ = 0;
};

std::string textOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) {
    double v = value.get<double>();
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
  }
  return value.dump();
}

json tidyNumber(json value) {
  if (value.is_number_float()) {
    double v = value.get<double>();
    if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
  }
  return value;
}

struct Expander {
  const json& templates;
  int depth = 0;

  json object(json o, Variables vars) {
    for (int guard = 0; o.contains("use"); ++guard) {
      if (guard > 16) throw std::runtime_error("templates use each other in a circle");
      std::string name = substitute(o["use"].get<std::string>(), vars).get<std::string>();
      if (!templates.contains(name)) throw std::runtime_error("unknown template \"" + name + "\"");
      json merged = templates[name];
      o.erase("use");
      merged.merge_patch(o);
      o = std::move(merged);
    }
    if (o.contains("with")) {
      for (auto& [name, value] : o["with"].items())
        vars[name] = value.is_string() ? substitute(value, vars) : value;
      o.erase("with");
    }
    json out = json::object();
    for (auto& [key, value] : o.items()) out[key] = any(value, vars);
    return out;
  }

  json list(const json& items, const Variables& vars) {
    json out = json::array();
    for (const json& item : items) {
      if (item.is_object() && item.contains("each")) {
        json copy = item;
        json each = copy["each"];
        copy.erase("each");
        repeat(copy, each, each.begin(), vars, out);
      } else {
        out.push_back(any(item, vars));
      }
    }
    return out;
  }

  void repeat(const json& item, const json& each, json::const_iterator var, Variables vars, json& out) {
    if (var == each.end()) {
      out.push_back(object(item, vars));
      return;
    }
    for (const json& value : valuesOf(var.value(), vars)) {
      vars[var.key()] = value;
      repeat(item, each, std::next(var), vars, out);
    }
  }

  json valuesOf(const json& spec, const Variables& vars) {
    if (spec.is_array()) return any(spec, vars);
    if (!spec.is_object()) throw std::runtime_error("\"each\" values must be a list or {from, to}");
    double from = any(spec.at("from"), vars).get<double>(), to = any(spec.at("to"), vars).get<double>();
    double step = spec.contains("step") ? any(spec["step"], vars).get<double>() : 1.0;
    if (step == 0 || (to - from) / step > 100000) throw std::runtime_error("bad \"each\" range");
    json values = json::array();
    for (double v = from; step > 0 ? v <= to + 1e-9 : v >= to - 1e-9; v += step)
      values.push_back(tidyNumber(v));
    return values;
  }

  // A variable may hold layers or lists that themselves use variables: expand what it gives.
  json substituted(const std::string& text, const Variables& vars) {
    json out = substitute(text, vars);
    return out.is_structured() ? any(out, vars) : out;
  }

  json any(const json& value, const Variables& vars) {
    if (++depth > 200) throw std::runtime_error("recipe nested too deeply");
    json out = value.is_object()   ? object(value, vars)
               : value.is_array()  ? list(value, vars)
               : value.is_string() ? substituted(value.get<std::string>(), vars)
                                   : value;
    --depth;
    return out;
  }
};

}  // namespace

json evaluate(const std::string& expression, const Variables& variables) {
  return tidyNumber(Evaluator(expression, variables).run());
}

json substitute(const std::string& text, const Variables& variables) {
  if (text.find("${") == std::string::npos) return text;
  if (text.rfind("${", 0) == 0 && text.find('}') == text.size() - 1)
    return evaluate(text.substr(2, text.size() - 3), variables);
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    size_t open = text.find("${", pos);
    if (open == std::string::npos) {
      out += text.substr(pos);
      break;
    }
    size_t close = text.find('}', open);
    if (close == std::string::npos) throw std::runtime_error("unclosed ${ in \"" + text + "\"");
    out +=
        text.substr(pos, open - pos) + textOf(evaluate(text.substr(open + 2, close - open - 2), variables));
    pos = close + 1;
  }
  return out;
}

json expandRecipes(const json& file, const std::string& listKey) {
  static const json none = json::object();
  Expander expander{file.contains("templates") ? file["templates"] : none};
  Variables vars;
  if (file.contains("vars")) {
    for (auto& [name, value] : file["vars"].items()) vars[name] = value;
  }
  if (!file.contains(listKey)) return json::array();
  return expander.list(file[listKey], vars);
}

}  // namespace resgen
