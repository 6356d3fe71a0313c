-- The render_sprites scene in LOVE 11.4: N soft-edged 64 x 64 sprites on 640 x 1136, each its
-- own image or all from one 8 x 8 atlas page, drawn in sorting order. Same pictures and
-- placement as bench_render_sprites. Prints the median, min and max frame time of five
-- repetitions per case, in microseconds.
--   love bench/love_sprites [textures|atlas] [count ...]
--   love bench/love_sprites [textures|atlas] count --frames=F
--   love bench/love_sprites [textures|atlas] count --serve [--nearest]
-- With --frames it draws 10 frames to warm up and then F frames, timing nothing: two runs
-- under callgrind with different F give the instructions of one frame by their difference.
-- With --serve it prints "ready", then draws a frame for each line "f" on stdin and prints its
-- time in microseconds (bench/gl_pairs.py takes turns with the engine this way).
-- --nearest samples the images nearest instead of LOVE's default, linear (the same picture at
-- one to one).
local SIZE, CELLS, W, H = 64, 8, 640, 1136

local function pixel(i, x, y)
  local dx, dy = x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5
  local d = math.sqrt(dx * dx + dy * dy) / (SIZE / 2)
  local a = 0
  if d < 1 then a = (d > 0.8) and math.floor((1 - d) / 0.2 * 255) or 255 end
  return (37 * i) % 256 / 255, (91 * i + 40) % 256 / 255, (173 * i + 80) % 256 / 255, a / 255
end

local function placements(n)
  local out, seed = {}, 12345
  local function nxt()
    seed = (seed * 1664525 + 1013904223) % 4294967296
    return math.floor(seed / 256)
  end
  for i = 0, n - 1 do
    local x = nxt() % W
    local y = nxt() % H
    out[#out + 1] = { i = i, x = x, y = y, order = nxt() % 8 }
  end
  -- stable sort by order
  for k, p in ipairs(out) do p.k = k end
  table.sort(out, function(a, b) if a.order ~= b.order then return a.order < b.order end return a.k < b.k end)
  return out
end

local function build(kind, n)
  local draws = {}
  local places = placements(n)
  if kind == "atlas" then
    local data = love.image.newImageData(SIZE * CELLS, SIZE * CELLS)
    for c = 0, CELLS * CELLS - 1 do
      local ox, oy = (c % CELLS) * SIZE, math.floor(c / CELLS) * SIZE
      for y = 0, SIZE - 1 do for x = 0, SIZE - 1 do data:setPixel(ox + x, oy + y, pixel(c, x, y)) end end
    end
    local img = love.graphics.newImage(data)
    local quads = {}
    for c = 0, CELLS * CELLS - 1 do
      quads[c] = love.graphics.newQuad((c % CELLS) * SIZE, math.floor(c / CELLS) * SIZE, SIZE, SIZE, img:getDimensions())
    end
    for _, p in ipairs(places) do
      draws[#draws + 1] = { img = img, quad = quads[p.i % (CELLS * CELLS)], x = p.x - SIZE / 2, y = H - p.y - SIZE / 2 }
    end
  else
    local images = {}
    for i = 0, n - 1 do
      local data = love.image.newImageData(SIZE, SIZE)
      data:mapPixel(function(x, y) return pixel(i, x, y) end)
      images[i] = love.graphics.newImage(data)
    end
    for _, p in ipairs(places) do
      draws[#draws + 1] = { img = images[p.i], x = p.x - SIZE / 2, y = H - p.y - SIZE / 2 }
    end
  end
  return draws
end

local function frame(draws)
  love.event.pump()
  love.graphics.clear(0, 0, 0, 1)
  for _, d in ipairs(draws) do
    if d.quad then love.graphics.draw(d.img, d.quad, d.x, d.y) else love.graphics.draw(d.img, d.x, d.y) end
  end
  love.graphics.present()
end

function love.load(arg)
  love.window.setMode(W, H, { vsync = 0, resizable = false, highdpi = false })
  local kind = arg[1] or "textures"
  local counts, frames, serve = {}, nil, false
  for k = 2, #arg do
    local f = arg[k]:match("^%-%-frames=(%d+)$")
    if f then frames = tonumber(f)
    elseif arg[k] == "--serve" then serve = true
    elseif arg[k] == "--nearest" then love.graphics.setDefaultFilter("nearest", "nearest")
    else counts[#counts + 1] = tonumber(arg[k]) end
  end
  if serve then
    local draws = build(kind, counts[1] or 500)
    for _ = 1, 5 do frame(draws) end
    print("ready")
    io.stdout:flush()
    while io.read("*l") == "f" do
      local t0 = love.timer.getTime()
      frame(draws)
      print(string.format("%.1f", (love.timer.getTime() - t0) * 1e6))
      io.stdout:flush()
    end
    love.event.quit(0)
    return
  end
  if frames then
    local draws = build(kind, counts[1] or 500)
    for _ = 1, 10 + frames do frame(draws) end
    print(string.format("love/%s/%d drew %d frames", kind, counts[1] or 500, frames))
    love.event.quit(0)
    return
  end
  if #counts == 0 then counts = { 100, 500, 2000, 5000 } end
  for _, n in ipairs(counts) do
    local draws = build(kind, n)
    for _ = 1, 5 do frame(draws) end
    local reps = {}
    for r = 1, 5 do
      local frames, t0 = 0, love.timer.getTime()
      repeat
        frame(draws)
        frames = frames + 1
      until love.timer.getTime() - t0 >= 0.3
      reps[r] = (love.timer.getTime() - t0) / frames * 1e6
    end
    table.sort(reps)
    print(string.format("love/%s/%d median %.1f min %.1f max %.1f", kind, n, reps[3], reps[1], reps[5]))
    io.stdout:flush()
  end
  love.event.quit(0)
end
