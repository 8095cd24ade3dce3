#include "plot/page_script.hpp"

namespace kelva::plot {

// What the script writes into the page for a reader or a test to see: on the map's <div>,
// data-period (the period drawn), data-ellipses, data-real-arrows, data-imaginary-arrows and
// data-bare (the marks drawn without a period within a factor of 1.25), data-draw-ms (the time
// of the last drawing, performance.now() from its start to the layout of its ellipses), and, when
// the fragment holds "boxes", data-label-boxes ("x y width height" of each label shown, ";"
// between them, in the map's units) and data-map-box (where the map stands on the page, in CSS
// pixels); on each pseudo-section's <image>, data-cells (the cells painted).
const char* const kPageScript = R"js(
(function () {
  "use strict";
  var data = JSON.parse(document.getElementById("survey-values").textContent);
  var NS = "http://www.w3.org/2000/svg";
  var byId = function (id) { return document.getElementById(id); };
  var map = byId("survey-map"), mapBox = byId("map"), status = byId("map-status");
  var periods = data.periods, sites = data.sites, lists = data.lists;
  var logs = periods.map(function (t) { return Math.log(Number(t)); });
  // Within a factor of 1.25, give or take the rounding of the periods to four digits.
  var limit = Math.log(1.25) + 1e-6;

  // A whole number of 10^-d as its decimal: -12 and 1 give "-1.2".
  function decimals(n, d) {
    var s = String(Math.abs(n));
    while (s.length <= d) s = "0" + s;
    return (n < 0 ? "-" : "") + s.slice(0, s.length - d) + "." + s.slice(s.length - d);
  }
  function fixed(v) { return (Math.round(v * 10) / 10).toString(); }

  // A colour scale of the page: the stops' colours as numbers, once.
  function scale(s) {
    return {
      low: s.low, high: s.high,
      at: s.stops.map(function (p) { return p[0]; }),
      rgb: s.stops.map(function (p) {
        return [1, 3, 5].map(function (k) { return parseInt(p[1].substr(k, 2), 16); });
      })
    };
  }
  function colour(c, v) {
    var t = (v - c.low) / (c.high - c.low);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    var i = 1;
    while (i < c.at.length - 1 && c.at[i] < t) i++;
    var f = (t - c.at[i - 1]) / (c.at[i] - c.at[i - 1]), a = c.rgb[i - 1], b = c.rgb[i];
    return "rgb(" + Math.round(a[0] + (b[0] - a[0]) * f) + "," +
      Math.round(a[1] + (b[1] - a[1]) * f) + "," + Math.round(a[2] + (b[2] - a[2]) * f) + ")";
  }
  var phase = scale(data.colours.phase), skew = scale(data.colours.skew);
  var codes = data.codes;

  // A value of a site's records: two digits of base64's alphabet, 12 bits less 2048.
  var digit = new Int8Array(128);
  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/".split("").forEach(
    function (c, i) { digit[c.charCodeAt(0)] = i; });
  function value(text, i) {
    return (digit[text.charCodeAt(2 * i)] << 6 | digit[text.charCodeAt(2 * i + 1)]) - 2048;
  }

  // The record of a site nearest the survey's period k within the limit, or -1; per list of
  // periods, which many sites share.
  var nearest = {};
  function recordAt(site, k) {
    var key = site.t + " " + k;
    if (key in nearest) return nearest[key];
    var list = lists[site.t], best = -1, gap = limit;
    for (var r = 0; r < list.length; r++) {
      var g = Math.abs(logs[list[r]] - logs[k]);
      if (g < gap || (best < 0 && g <= gap)) { best = r; gap = g; }
    }
    nearest[key] = best;
    return best;
  }
  function periodNear(seconds) {
    var best = 0, l = Math.log(seconds);
    for (var k = 1; k < logs.length; k++) {
      if (Math.abs(logs[k] - l) < Math.abs(logs[best] - l)) best = k;
    }
    return best;
  }

  var marks = map ? map.querySelectorAll("a.site-mark") : [];
  var mapped = [];
  sites.forEach(function (s) { if (s.x !== null) mapped.push(s); });
  var titles = Array.prototype.map.call(marks, function (m) { return m.querySelector("title"); });
  var bases = titles.map(function (t) { return t.textContent; });

  function element(name, attributes, title) {
    var e = document.createElementNS(NS, name);
    for (var a in attributes) e.setAttribute(a, attributes[a]);
    var t = document.createElementNS(NS, "title");
    t.textContent = title;
    e.appendChild(t);
    return e;
  }
  function arrow(s, tx, ty, rot) {
    var north = rot[0] * tx + rot[1] * ty, east = rot[2] * tx + rot[3] * ty;
    var dx = east * data.arrowUnit, dy = -north * data.arrowUnit;
    var d = "M" + s.x + " " + s.y + "l" + fixed(dx) + " " + fixed(dy);
    var length = Math.sqrt(dx * dx + dy * dy);
    if (length > 0.5) {
      var h = Math.min(6, 0.4 * length), ux = dx / length, uy = dy / length;
      var bx = s.x + dx - h * ux, by = s.y + dy - h * uy;
      d += "M" + fixed(bx - 0.5 * h * uy) + " " + fixed(by + 0.5 * h * ux) + "L" +
        fixed(s.x + dx) + " " + fixed(s.y + dy) + "L" + fixed(bx + 0.5 * h * uy) + " " +
        fixed(by - 0.5 * h * ux);
    }
    return d;
  }

  var state = { k: data.start, fill: "phimin", real: true, imag: false, ellipses: true };

  function draw() {
    var start = performance.now();
    var k = state.k, fill = state.fill === "beta" ? skew : phase;
    var layers = [byId("map-ellipses"), byId("map-arrows-re"), byId("map-arrows-im")];
    var parts = layers.map(function () { return document.createDocumentFragment(); });
    var count = { ellipses: 0, re: 0, im: 0, bare: 0 };
    mapped.forEach(function (s, i) {
      var r = recordAt(s, k), notes = [];
      var head = s.n + " at T = " + periods[k] + " s: ";
      if (r < 0) {
        notes.push("no period within a factor of 1.25");
        count.bare++;
      } else {
        var o = 0, rot = s.r[s.ri ? s.ri[r] : 0], v = [];
        for (var n = 0; n < 8; n++) v.push(value(s.v, r * 8 + n));
        head = s.n + " at T = " + periods[lists[s.t][r]] + " s: ";
        if (v[o] === codes.zMissing) {
          notes.push("no ellipse: an element of Z is missing or EMPTY");
        } else if (v[o] === codes.xSingular) {
          notes.push("no ellipse: X = Re Z is singular");
        } else if (rot[4] === null) {
          notes.push("no ellipse: ZROT is EMPTY");
        } else {
          var azimuth = rot[4] + (v[o + 2] - v[o + 3]) / 10;
          parts[0].appendChild(element("ellipse", {
            cx: s.x, cy: s.y,
            rx: fixed(Math.max(0.5, v[o] / 10 * data.ellipseUnit)),
            ry: fixed(Math.max(0.5, Math.abs(v[o + 1]) / 10 * data.ellipseUnit)),
            transform: "rotate(" + fixed(azimuth - 90) + " " + s.x + " " + s.y + ")",
            fill: colour(fill, (fill === skew ? v[o + 3] : v[o + 1]) / 10)
          }, head + "\u03c6max = " + decimals(v[o], 1) + "\u00b0, \u03c6min = " +
             decimals(v[o + 1], 1) + "\u00b0, \u03b1 = " + decimals(v[o + 2], 1) +
             "\u00b0, \u03b2 = " + decimals(v[o + 3], 1) + "\u00b0"));
          count.ellipses++;
        }
        if (v[o + 4] === codes.none && v[o + 6] === codes.none) {
          notes.push("no tipper");
        } else if (rot[0] === null) {
          notes.push("no arrows: TROT is EMPTY");
        } else {
          [["Re", 4, 1, "re"], ["Im", 6, 2, "im"]].forEach(function (p) {
            var x = v[o + p[1]], y = v[o + p[1] + 1];
            if (x === codes.none) return;
            if (x === codes.beyond) {
              notes.push("no " + p[0] + " arrow: a part beyond \u00b12.045");
              return;
            }
            parts[p[2]].appendChild(element("path", { d: arrow(s, x / 1000, y / 1000, rot) },
              head + p[0] + " Tx = " + decimals(x, 3) + ", " + p[0] + " Ty = " + decimals(y, 3)));
            count[p[3]]++;
          });
        }
      }
      titles[i].textContent = bases[i] + (notes.length ? "\n" + head + notes.join("; ") : "");
    });
    layers.forEach(function (g, n) { g.textContent = ""; g.appendChild(parts[n]); });
    map.classList.toggle("show-imag", state.imag);
    map.classList.toggle("hide-real", !state.real);
    map.classList.toggle("hide-ellipses", !state.ellipses);
    map.classList.toggle("fill-beta", state.fill === "beta");
    status.textContent = "T = " + periods[k] + " s: " + count.ellipses + " ellipses, " +
      count.re + " real arrows" + (state.imag ? ", " + count.im + " imaginary arrows" : "") +
      (count.bare ? "; " + count.bare + " of " + mapped.length +
        " sites without a period within a factor of 1.25" : "") + ".";
    layers[0].getBBox();  // the layout of what was drawn, within the time taken
    var taken = performance.now() - start;
    mapBox.setAttribute("data-period", periods[k]);
    mapBox.setAttribute("data-ellipses", count.ellipses);
    mapBox.setAttribute("data-real-arrows", count.re);
    mapBox.setAttribute("data-imaginary-arrows", count.im);
    mapBox.setAttribute("data-bare", count.bare);
    mapBox.setAttribute("data-draw-ms", taken.toFixed(1));
  }

  var chooser = byId("period"), shown = byId("period-text");
  function showControls() {
    chooser.value = state.k;
    shown.textContent = "T = " + periods[state.k] + " s";
    byId("show-ellipses").checked = state.ellipses;
    byId("show-real").checked = state.real;
    byId("show-imag").checked = state.imag;
    byId("fill-" + state.fill).checked = true;
  }
  function keep() {
    history.replaceState(null, "", "#period=" + periods[state.k] + "&fill=" + state.fill +
      "&real=" + (state.real ? 1 : 0) + "&imag=" + (state.imag ? 1 : 0) + "&ellipses=" +
      (state.ellipses ? 1 : 0));
  }
  // The state of the fragment, where it gives one (a link to a site's picture does not).
  function fromFragment() {
    var text = location.hash.slice(1);
    if (text.indexOf("=") < 0) return false;
    text.split("&").forEach(function (pair) {
      var kv = pair.split("="), value = decodeURIComponent(kv[1] || "");
      if (kv[0] === "period" && Number(value) > 0) state.k = periodNear(Number(value));
      if (kv[0] === "fill") state.fill = value === "beta" ? "beta" : "phimin";
      if (kv[0] === "real" || kv[0] === "imag" || kv[0] === "ellipses") {
        state[kv[0]] = value !== "0";
      }
    });
    return true;
  }
  function labelBoxes() {
    var boxes = [];
    Array.prototype.forEach.call(map.querySelectorAll("a.site-mark text"), function (t) {
      var b = t.getBBox();
      boxes.push([b.x, b.y, b.width, b.height].map(function (n) { return n.toFixed(2); }).join(" "));
    });
    mapBox.setAttribute("data-label-boxes", boxes.join(";"));
    var r = map.getBoundingClientRect();
    mapBox.setAttribute("data-map-box", [r.left + window.scrollX, r.top + window.scrollY, r.width,
                                         r.height].map(function (n) { return n.toFixed(1); }).join(" "));
  }

  function paintSections() {
    var section = data.section;
    if (!section) return;
    var colours = [scale({ low: section.rho[0], high: section.rho[1], stops: data.colours.rho.stops }),
                   phase];
    for (var q = 0; q < 4; q++) {
      var image = byId("section-" + q), w = 2 * image.width.baseVal.value,
          h = 2 * image.height.baseVal.value;
      var canvas = document.createElement("canvas");
      canvas.width = w;
      canvas.height = h;
      var g = canvas.getContext("2d"), cells = 0;
      var rows = section.rows.map(function (f) { return Math.round(f * h); });
      for (var j = 0; j < section.sites.length; j++) {
        var s = sites[section.sites[j]], list = lists[s.t];
        var x0 = Math.round(section.cols[j] * w), x1 = Math.max(x0 + 1, Math.round(section.cols[j + 1] * w));
        for (var r = 0; r < list.length; r++) {
          var v = value(s.s, r * 4 + q);
          if (v === codes.none) continue;
          g.fillStyle = q < 2 ? colour(colours[0], v / 100) : colour(phase, v / 10);
          var k = list[r], y0 = rows[k], y1 = Math.max(y0 + 1, rows[k + 1]);
          g.fillRect(x0, y0, x1 - x0, y1 - y0);
          cells++;
        }
      }
      image.setAttribute("href", canvas.toDataURL("image/png"));
      image.setAttribute("data-cells", cells);
    }
  }

  paintSections();
  if (!map || periods.length === 0) return;
  chooser.addEventListener("input", function () {
    state.k = Number(chooser.value);
    showControls();
    draw();
    keep();
  });
  ["ellipses", "real", "imag"].forEach(function (name) {
    byId("show-" + name).addEventListener("change", function (e) {
      state[name] = e.target.checked;
      draw();
      keep();
    });
  });
  ["phimin", "beta"].forEach(function (name) {
    byId("fill-" + name).addEventListener("change", function () {
      state.fill = name;
      draw();
      keep();
    });
  });
  window.addEventListener("hashchange", function () {
    if (fromFragment()) { showControls(); draw(); }
  });
  showControls();
  draw();
  // A state given in the fragment is drawn as a change from the first.
  if (fromFragment()) { showControls(); draw(); }
  if (location.hash.indexOf("boxes") >= 0) labelBoxes();
})();
)js";

}  // namespace kelva::plot
