// orbitrix-reference-images: draws the image parts of the reference entries from their sources.
//
//   orbitrix-reference-images SOURCE_FOLDER OUTPUT_FOLDER
//
// Every SOURCE_FOLDER/NAME.markup becomes OUTPUT_FOLDER/NAME@2x.png (two pixels a point, for sharp
// screens) and OUTPUT_FOLDER/NAME.png (that picture halved, one pixel a point): its text, Pango markup
// (<i>, <b>, <sup>, <sub>, <span ...>), laid out with Pango and drawn with cairo on white.
// Lines at the top beginning with "%" set options:
//   % width POINTS     the image's width (default 290; at most 300)
//   % font DESCRIPTION a Pango font description (default "Liberation Serif 15")
//   % align left|center
//   % padding POINTS   around the text (default 10)
// Prints one line per image written; exits with 1 on any source it cannot use.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Source {
  double width = 290;
  std::string font = "Liberation Serif 15";
  PangoAlignment alignment = PANGO_ALIGN_CENTER;
  double padding = 10;
  std::string markup;
};

constexpr double kWidestImage = 300;  // the reference screen shows images at their own size

// Superscripts and subscripts as smaller raised or lowered text (the fonts have no forms of their own).
std::string withScripts(std::string markup) {
  auto replaceAll = [&markup](const std::string& from, const std::string& to) {
    for (auto at = markup.find(from); at != std::string::npos; at = markup.find(from, at + to.size()))
      markup.replace(at, from.size(), to);
  };
  replaceAll("<sup>", "<span size=\"smaller\" rise=\"5500\">");
  replaceAll("<sub>", "<span size=\"smaller\" rise=\"-2500\">");
  replaceAll("</sup>", "</span>");
  replaceAll("</sub>", "</span>");
  return markup;
}

bool readSource(const std::filesystem::path& path, Source& source, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read";
    return false;
  }
  std::string line;
  std::ostringstream markup;
  bool inOptions = true;
  while (std::getline(in, line)) {
    if (inOptions && line.starts_with("%")) {
      std::istringstream option(line.substr(1));
      std::string key;
      option >> key;
      std::string value;
      std::getline(option >> std::ws, value);
      if (key == "width") {
        source.width = std::atof(value.c_str());
      } else if (key == "font") {
        source.font = value;
      } else if (key == "align") {
        source.alignment = value == "left" ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER;
      } else if (key == "padding") {
        source.padding = std::atof(value.c_str());
      } else {
        error = "unknown option " + key;
        return false;
      }
      continue;
    }
    inOptions = false;
    markup << line << '\n';
  }
  source.markup = markup.str();
  while (!source.markup.empty() && (source.markup.back() == '\n' || source.markup.back() == ' '))
    source.markup.pop_back();
  if (!(source.width > 2 * source.padding) || source.width > kWidestImage) {
    error = "width must be above twice the padding and at most 300";
    return false;
  }
  if (!pango_parse_markup(withScripts(source.markup).c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
    error = "the markup does not parse";
    return false;
  }
  return true;
}

// Lays the text out for a context; answers the layout and the image height in points. Metrics are
// not hinted, so that the text breaks into the same lines at every scale.
PangoLayout* layoutFor(cairo_t* cr, const Source& source, double& height) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  PangoContext* context = pango_cairo_create_context(cr);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* font = pango_font_description_from_string(source.font.c_str());
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, static_cast<int>((source.width - 2 * source.padding) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, source.alignment);
  pango_layout_set_markup(layout, withScripts(source.markup).c_str(), -1);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const double bottom = std::max(logical.y + logical.height, ink.y + ink.height) / double(PANGO_SCALE);
  height = std::ceil(bottom + 2 * source.padding);
  return layout;
}

// The picture at twice the size; the plain one is that picture halved, so that both show the same
// lines at the same height in points.
cairo_surface_t* drawSharp(const Source& source, std::string& error) {
  constexpr double kScale = 2;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  cairo_scale(measure, kScale, kScale);
  double height = 0;
  g_object_unref(layoutFor(measure, source, height));
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);

  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(source.width * kScale)), static_cast<int>(height * kScale));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  double ignored = 0;
  PangoLayout* layout = layoutFor(cr, source, ignored);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, source.padding, source.padding);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = "cannot draw";
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

cairo_surface_t* halved(cairo_surface_t* sharp) {
  const int width = cairo_image_surface_get_width(sharp) / 2;
  const int height = cairo_image_surface_get_height(sharp) / 2;
  cairo_surface_t* plain = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(plain);
  cairo_scale(cr, 0.5, 0.5);
  cairo_set_source_surface(cr, sharp, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  // Samples beyond the edge repeat the edge, so that the border stays opaque white.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return plain;
}

bool writePNG(cairo_surface_t* surface, const std::filesystem::path& out, std::string& error) {
  const bool written = cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!written) error = "cannot write " + out.string();
  return written;
}

bool writeImages(const Source& source, const std::filesystem::path& output, const std::string& name,
                 std::string& error) {
  cairo_surface_t* sharp = drawSharp(source, error);
  if (!sharp) return false;
  cairo_surface_t* plain = halved(sharp);
  const bool ok =
      writePNG(plain, output / (name + ".png"), error) && writePNG(sharp, output / (name + "@2x.png"), error);
  cairo_surface_destroy(plain);
  cairo_surface_destroy(sharp);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orbitrix-reference-images SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path sources = argv[1];
  const std::filesystem::path output = argv[2];
  std::error_code code;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(sources, code)) {
    if (entry.path().extension() == ".markup") files.push_back(entry.path());
  }
  if (code) {
    std::cerr << "cannot read the folder " << sources << "\n";
    return 1;
  }
  std::sort(files.begin(), files.end());
  int status = 0;
  for (const auto& file : files) {
    Source source;
    std::string error;
    const std::string name = file.stem().string();
    const bool ok = readSource(file, source, error) && writeImages(source, output, name, error);
    if (!ok) {
      std::cerr << file.filename().string() << ": " << error << "\n";
      status = 1;
      continue;
    }
    std::cout << name << ".png\n";
  }
  return status;
}
