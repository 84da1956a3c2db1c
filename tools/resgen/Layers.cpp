#include "Layers.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "Pictures.h"
#include "Shapes.h"
#include "Text.h"

namespace resgen {

namespace {

using nlohmann::json;

// What a layer covers (in its parent's coordinates) and how to draw it under a given map to the canvas.
struct Prepared {
  Box box;
  std::function<void(Canvas&, const Affine&)> draw;
};

Prepared prepareLayer(const json& layer, const DrawContext& context);

// A text field may hold a number ("${d}" of a repeat gives one).
std::string textIn(const json& l) {
  const json& t = l.at("text");
  if (t.is_number_integer()) return std::to_string(t.get<long long>());
  if (t.is_number()) return nlohmann::json(t).dump();
  return t.get<std::string>();
}

float number(const json& l, const char* key, float fallback) {
  return l.contains(key) ? l[key].get<float>() : fallback;
}
Vec point(const json& l, const char* key, Vec fallback) { return l.contains(key) ? vecOf(l[key]) : fallback; }
std::vector<Vec> points(const json& list) {
  std::vector<Vec> out;
  for (const json& p : list) out.push_back(vecOf(p));
  if (out.size() < 2) throw std::runtime_error("a figure needs at least two points");
  return out;
}

std::array<float, 4> radiiOf(const json& l) {
  if (!l.contains("radius")) return {0, 0, 0, 0};
  if (l["radius"].is_number())
    return {l["radius"].get<float>(), l["radius"].get<float>(), l["radius"].get<float>(),
            l["radius"].get<float>()};
  return {l["radius"].at(0).get<float>(), l["radius"].at(1).get<float>(), l["radius"].at(2).get<float>(),
          l["radius"].at(3).get<float>()};
}

Shape rectOf(const json& l) {
  if (l.contains("box")) {
    const json& b = l["box"];
    float x = b.at(0), y = b.at(1), w = b.at(2), h = b.at(3);
    return roundedRect({x + w / 2, y + h / 2}, {w, h}, radiiOf(l));
  }
  return roundedRect(vecOf(l.at("center")), vecOf(l.at("size")), radiiOf(l));
}

Shape basicShapeOf(const std::string& kind, const json& l) {
  if (kind == "rect") return rectOf(l);
  if (kind == "circle") return circle(vecOf(l.at("center")), l.at("radius").get<float>());
  if (kind == "ellipse") return ellipse(vecOf(l.at("center")), vecOf(l.at("radii")));
  if (kind == "polygon") return polygon(points(l.at("points")));
  if (kind == "line") {
    auto pts =
        l.contains("points") ? points(l["points"]) : std::vector<Vec>{vecOf(l.at("from")), vecOf(l.at("to"))};
    return thickLine(pts, l.at("width").get<float>());
  }
  if (kind == "arc") {
    return arc(vecOf(l.at("center")), l.at("radius").get<float>(), l.at("width").get<float>(),
               number(l, "from", 0), number(l, "to", 360));
  }
  throw std::runtime_error("unknown shape \"" + kind + "\"");
}

Shape shapeOf(const std::string& kind, const json& l) {
  Vec c = point(l, "center", {0, 0});
  if (kind == "star") {
    float outer = l.at("outer").get<float>();
    return polygon(starPoints(c, l.value("points", 5), outer, number(l, "inner", outer * 0.5f),
                              number(l, "rotation", 0)));
  }
  if (kind == "ngon") {
    return polygon(
        regularPoints(c, l.at("sides").get<int>(), l.at("radius").get<float>(), number(l, "rotation", 0)));
  }
  if (kind == "arrow") {
    float shaft = l.at("shaft").get<float>(), head = number(l, "head", shaft * 2.2f);
    return polygon(arrowPoints(vecOf(l.at("from")), vecOf(l.at("to")), shaft, head,
                               number(l, "headLength", head * 0.8f)));
  }
  if (kind == "rays") {
    return unionOf(rayWedges(c, l.at("count").get<int>(), number(l, "inner", 0), l.at("outer").get<float>(),
                             l.at("spread").get<float>(), number(l, "rotation", 0)));
  }
  return basicShapeOf(kind, l);
}

std::optional<Stroke> strokeOf(const json& l, const Palette& palette, Box box) {
  if (!l.contains("stroke")) return std::nullopt;
  const json& s = l["stroke"];
  Stroke stroke;
  stroke.paint = Paint(s.contains("fill") ? s["fill"] : s.at("color"), palette, box);
  stroke.width = s.at("width").get<float>();
  std::string align = s.value("align", "center");
  stroke.align = align == "inside"    ? Stroke::Align::Inside
                 : align == "outside" ? Stroke::Align::Outside
                                      : Stroke::Align::Centre;
  return stroke;
}

Prepared prepareShape(const std::string& kind, const json& l, const DrawContext& context) {
  Shape shape = shapeOf(kind, l);
  if (l.contains("round")) shape = grownBy(shape, l["round"].get<float>());
  std::optional<Paint> fill;
  if (l.contains("fill")) fill = Paint(l["fill"], context.library.palette(), shape.box);
  std::optional<Stroke> stroke = strokeOf(l, context.library.palette(), shape.box);
  Box box = shape.box.grown(stroke ? stroke->width : 0.f);
  return {box, [shape, fill, stroke](Canvas& target, const Affine& toCanvas) {
            rasterize(target, shape, toCanvas, fill ? &*fill : nullptr, stroke ? &*stroke : nullptr);
          }};
}

// Draws a bitmap whose pixels map to the canvas by `toCanvas`, shrinking it first when it is drawn smaller.
void drawBitmap(Canvas& target, const Canvas& bitmap, const Affine& toCanvas) {
  float s = toCanvas.scale();
  if (s < 0.999f && bitmap.width() > 0) {
    int w = std::max(1, static_cast<int>(std::lround(bitmap.width() * s)));
    int h = std::max(1, static_cast<int>(std::lround(bitmap.height() * s)));
    Affine map =
        Affine::scaling(static_cast<float>(bitmap.width()) / w, static_cast<float>(bitmap.height()) / h)
            .then(toCanvas);
    drawTransformed(target, resized(bitmap, w, h), {map.a, map.b, map.c, map.d, map.tx, map.ty}, 1.f);
    return;
  }
  drawTransformed(target, bitmap, {toCanvas.a, toCanvas.b, toCanvas.c, toCanvas.d, toCanvas.tx, toCanvas.ty},
                  1.f);
}

Prepared bitmapAt(std::shared_ptr<const Canvas> bitmap, Vec topLeft, Vec scale) {
  Box box{topLeft.x, topLeft.y, topLeft.x + bitmap->width() * scale.x,
          topLeft.y + bitmap->height() * scale.y};
  return {box, [bitmap, topLeft, scale](Canvas& target, const Affine& toCanvas) {
            drawBitmap(target, *bitmap,
                       Affine::scaling(scale.x, scale.y).then(Affine::translation(topLeft)).then(toCanvas));
          }};
}

// Lays out lines of text into one block: white text coverage and colour emoji.
struct TextBlock {
  Canvas text, emoji;
};

TextBlock layoutText(const json& l, const Faces& faces) {
  const Face& face = faces.get(l.value("font", "sans-bold"));
  int size = l.at("size").get<int>();
  auto lines = breakLines(face, faces.emoji(), size, textIn(l), number(l, "maxWidth", 0));
  FontMetrics metrics = metricsOf(face, size);
  float step = metrics.lineSkip * number(l, "lineHeight", 1.f);
  std::vector<LineImage> images;
  int width = 1;
  for (const std::string& line : lines) {
    images.push_back(renderLine(face, faces.emoji(), size, line));
    width = std::max(width, images.back().text.width());
  }
  int height = static_cast<int>(std::ceil(step * (lines.size() - 1))) + metrics.height;
  TextBlock block{Canvas(width, height), Canvas(width, height)};
  std::string align = l.value("align", "center");
  for (size_t i = 0; i < images.size(); ++i) {
    int slack = width - images[i].text.width();
    int x = align == "left" ? 0 : align == "right" ? slack : slack / 2;
    int y = static_cast<int>(std::lround(step * i));
    block.text.compose(images[i].text, x, y);
    block.emoji.compose(images[i].emoji, x, y);
  }
  return block;
}

Prepared prepareText(const json& l, const DrawContext& context) {
  TextBlock block = layoutText(l, context.library.faces());
  PixelBox ink = block.text.usedBox();
  PixelBox emojiInk = block.emoji.usedBox();
  if (ink.empty()) ink = emojiInk;
  if (!emojiInk.empty())
    ink = {std::min(ink.x0, emojiInk.x0), std::min(ink.y0, emojiInk.y0), std::max(ink.x1, emojiInk.x1),
           std::max(ink.y1, emojiInk.y1)};
  Vec anchor = point(l, "anchor", {0.5f, 0.5f});
  Vec at = point(l, "center", point(l, "at", {0, 0}));
  Vec origin{std::round(at.x - (ink.x0 + anchor.x * (ink.x1 - ink.x0))),
             std::round(at.y - (ink.y0 + anchor.y * (ink.y1 - ink.y0)))};
  Box inkBox{origin.x + ink.x0, origin.y + ink.y0, origin.x + ink.x1, origin.y + ink.y1};
  Paint paint(l.contains("fill") ? l["fill"] : json("#000000"), context.library.palette(), inkBox);
  auto coloured = std::make_shared<Canvas>(block.text.width(), block.text.height());
  for (int y = 0; y < coloured->height(); ++y) {
    for (int x = 0; x < coloured->width(); ++x) {
      coloured->at(x, y) = paint.at(origin + Vec{x + 0.5f, y + 0.5f}) * block.text.at(x, y).a;
    }
  }
  coloured->compose(block.emoji, 0, 0);
  return bitmapAt(coloured, origin, {1, 1});
}

Prepared prepareEmoji(const json& l, const DrawContext& context) {
  auto bitmap = std::make_shared<const Canvas>(renderEmoji(context.library.faces().emoji(), textIn(l)));
  float k = number(l, "size", kEmojiHeight) / kEmojiHeight;
  Vec c = point(l, "center", {0, 0});
  return bitmapAt(bitmap, c - Vec{bitmap->width() * k / 2, bitmap->height() * k / 2}, {k, k});
}

Prepared preparePicture(const json& l, const DrawContext& context) {
  auto bitmap = std::make_shared<const Canvas>(
      context.library.renderNested(l.at("path").get<std::string>(), context.depth + 1));
  // A "scale" of the layer is its own transform (prepareLayer), as for every layer: not applied here too.
  Vec scale{1, 1};
  if (l.contains("size")) {
    Vec size = vecOf(l["size"]);
    scale = {size.x / std::max(1, bitmap->width()), size.y / std::max(1, bitmap->height())};
  }
  Vec c = point(l, "center", {0, 0});
  return bitmapAt(bitmap, c - Vec{bitmap->width() * scale.x / 2, bitmap->height() * scale.y / 2}, scale);
}

struct Effects {
  std::vector<json> shadows;
  const json* outline = nullptr;
  const json* silhouette = nullptr;  // paints the layer's whole ink in one colour (a shadow shape)
  float opacity = 1;
  bool any() const { return !shadows.empty() || outline || silhouette || opacity < 1; }
  float margin() const {
    float m = outline ? (*outline).at("width").get<float>() + 2 : 0;
    for (const json& s : shadows)
      m = std::max(m, number(s, "blur", 8) * 1.6f + length(point(s, "offset", {0, 0})) + 2);
    return m;
  }
};

Effects effectsOf(const json& l) {
  Effects e;
  if (l.contains("shadow")) {
    if (l["shadow"].is_array())
      e.shadows.assign(l["shadow"].begin(), l["shadow"].end());
    else
      e.shadows.push_back(l["shadow"]);
  }
  if (l.contains("outline")) e.outline = &l["outline"];
  if (l.contains("silhouette")) e.silhouette = &l["silhouette"];
  e.opacity = std::clamp(number(l, "opacity", 1), 0.f, 1.f);
  return e;
}

// Draws into a canvas of its own, then lays outline, shadows and the layer over the target.
void drawWithEffects(Canvas& target, const Prepared& p, const Affine& toCanvas, const Effects& e,
                     const Palette& palette) {
  Box b = toCanvas.mapBox(p.box).grown(e.margin() + 1);
  int x0 = std::max(0, static_cast<int>(std::floor(b.x0))),
      y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  int x1 = std::min(target.width(), static_cast<int>(std::ceil(b.x1))),
      y1 = std::min(target.height(), static_cast<int>(std::ceil(b.y1)));
  if (x1 <= x0 || y1 <= y0) return;
  Canvas own(x1 - x0, y1 - y0);
  p.draw(own, toCanvas.then(Affine::translation({-1.f * x0, -1.f * y0})));
  if (e.silhouette) own = tinted(own, palette.colour(*e.silhouette));
  if (e.outline) {
    Canvas ring =
        dilatedMask(own, (*e.outline).at("width").get<float>(), palette.colour((*e.outline).at("color")));
    ring.compose(own, 0, 0);
    own = std::move(ring);
  }
  for (const json& s : e.shadows) {
    Vec offset = point(s, "offset", {0, 0});
    Canvas shadow =
        tinted(blurred(own, number(s, "blur", 8)), palette.colour(s.value("color", json("#00000055"))));
    target.compose(shadow, x0 + static_cast<int>(std::lround(offset.x)),
                   y0 + static_cast<int>(std::lround(offset.y)), e.opacity);
  }
  target.compose(own, x0, y0, e.opacity);
}

Affine ownTransform(const json& l) {
  Vec origin = point(l, "origin", point(l, "center", {0, 0}));
  Vec scale{1, 1};
  if (l.contains("scale"))
    scale =
        l["scale"].is_number() ? Vec{l["scale"].get<float>(), l["scale"].get<float>()} : vecOf(l["scale"]);
  return Affine::translation(origin * -1.f)
      .then(Affine::scaling(scale.x, scale.y))
      .then(Affine::rotation(number(l, "rotate", 0)))
      .then(Affine::translation(origin + point(l, "translate", {0, 0})));
}

// The layers of a list, with lists inside it spliced in (so a variable holding several layers can stand
// among them).
void flattenLayers(const json& list, std::vector<const json*>& out) {
  if (!list.is_array())
    throw std::runtime_error("\"layers\" must be a list, got " + list.dump().substr(0, 80));
  for (const json& item : list) {
    if (item.is_array())
      flattenLayers(item, out);
    else if (item.value("visible", true))
      out.push_back(&item);
  }
}

Prepared prepareGroup(const json& l, const DrawContext& context) {
  std::vector<const json*> layers;
  flattenLayers(l.at("layers"), layers);
  std::vector<std::pair<Prepared, const json*>> children;
  Box box{0, 0, 0, 0};
  for (const json* child : layers) {
    children.push_back({prepareLayer(*child, context), child});
    box = children.size() == 1 ? children.back().first.box : unite(box, children.back().first.box);
  }
  const Palette* palette = &context.library.palette();
  return {box, [children, palette](Canvas& target, const Affine& toCanvas) {
            for (const auto& [prepared, layer] : children) {
              Effects e = effectsOf(*layer);
              if (e.any())
                drawWithEffects(target, prepared, toCanvas, e, *palette);
              else
                prepared.draw(target, toCanvas);
            }
          }};
}

Prepared prepareContent(const json& l, const DrawContext& context) {
  std::string kind = l.at("shape").get<std::string>();
  if (kind == "text") return prepareText(l, context);
  if (kind == "emoji") return prepareEmoji(l, context);
  if (kind == "picture") return preparePicture(l, context);
  if (kind == "group") return prepareGroup(l, context);
  return prepareShape(kind, l, context);
}

Prepared prepareLayer(const json& l, const DrawContext& context) {
  Prepared inner = prepareContent(l, context);
  if (!l.contains("rotate") && !l.contains("scale") && !l.contains("translate")) return inner;
  Affine own = ownTransform(l);
  return {own.mapBox(inner.box),
          [inner, own](Canvas& target, const Affine& toCanvas) { inner.draw(target, own.then(toCanvas)); }};
}

}  // namespace

void drawLayers(Canvas& target, const json& layers, const Affine& transform, const DrawContext& context) {
  json group = {{"shape", "group"}, {"layers", layers}};
  prepareGroup(group, context).draw(target, transform);
}

}  // namespace resgen
