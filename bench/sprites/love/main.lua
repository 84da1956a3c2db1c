-- The scene of sprites_bench in LÖVE: 1,000 sprites of four 48 x 48 pictures, 250 of each one after the
-- other, each turning, growing and drifting for 100 s in fixed steps a frame, drawn in the same order.
--   love DIR IMAGE_FOLDER FRAMES     prints "ms_per_frame N" after 60 frames of warm-up, then quits
local kSprites, kImages, kWarmUp = 1000, 4, 60
local kWidth, kHeight = 1136, 640
local steps = 6000

local sprites, images = {}, {}
local frames, drawn, started = 600, 0, nil

local function spread(i, range) return math.fmod(i * 97.31, range) end

local function loadImage(path)
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  return love.graphics.newImage(love.image.newImageData(love.filesystem.newFileData(bytes, path)))
end

function love.load(args)
  local folder = args[1]
  frames = tonumber(args[2]) or frames
  for i = 0, kImages - 1 do images[i] = loadImage(folder .. "/p" .. i .. ".png") end
  for i = 0, kSprites - 1 do
    sprites[#sprites + 1] = {
      image = images[math.floor(i * kImages / kSprites)],
      x = spread(i, kWidth), y = spread(i * 7, kHeight),
      toX = spread(i * 3, kWidth), toY = spread(i * 5, kHeight),
      angle = 0, scale = 1,
    }
  end
end

function love.update()
  for _, s in ipairs(sprites) do
    s.x = s.x + (s.toX - s.x) / steps
    s.y = s.y + (s.toY - s.y) / steps
    s.angle = s.angle + 36000 / steps
    s.scale = s.scale + 2 / steps
  end
end

function love.draw()
  for _, s in ipairs(sprites) do
    love.graphics.draw(s.image, s.x, kHeight - s.y, math.rad(s.angle), s.scale, s.scale, 24, 24)
  end
  drawn = drawn + 1
  if drawn == kWarmUp then started = love.timer.getTime() end
  if drawn == kWarmUp + frames then
    print(string.format("ms_per_frame %.3f", (love.timer.getTime() - started) * 1000 / frames))
    io.stdout:flush()
    love.event.quit()
  end
end

-- LÖVE's own loop, without the millisecond's sleep it takes after each frame, so that it runs flat out.
function love.run()
  if love.load then love.load(love.arg.parseGameArguments(arg), arg) end
  love.timer.step()
  return function()
    love.event.pump()
    for name, a, b, c, d, e, f in love.event.poll() do
      if name == "quit" then return a or 0 end
      love.handlers[name](a, b, c, d, e, f)
    end
    love.update(love.timer.step())
    if love.graphics.isActive() then
      love.graphics.origin()
      love.graphics.clear(love.graphics.getBackgroundColor())
      love.draw()
      love.graphics.present()
    end
  end
end
